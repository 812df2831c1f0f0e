#pragma once
// What every worker thread runs its task through: an exception that leaves
// the task (a library's own, a std::bad_alloc, anything) becomes "nothing"
// (the result type's empty value) and a warning on the terminal. Thrown out
// of a thread-pool task it would end the program.
#include <QtGlobal>
#include <exception>
#include <type_traits>

namespace velisto {

template <typename Work>
std::invoke_result_t<Work> resultOrNothing(const char *task, Work &&work) noexcept
{
    try {
        return work();
    } catch (const std::exception &error) {
        qWarning("%s: %s", task, error.what());
    } catch (...) {
        qWarning("%s: unbekannte Ausnahme", task);
    }
    if constexpr (!std::is_void_v<std::invoke_result_t<Work>>)
        return {};
}

} // namespace velisto
