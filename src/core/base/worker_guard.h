#pragma once
// What every worker thread runs its task through, so that no exception
// leaves a worker: thrown out of a thread-pool task or a thread's function
// it would end the program. resultOrNothing makes it "nothing" (the result
// type's empty value, or just the end of a task that returns none) and a
// warning on the terminal.
#include <QString>
#include <exception>
#include <type_traits>

namespace velisto {

// What the exception says: what() of a std::exception, "unbekannte
// Ausnahme" for anything else.
QString exceptionText(const std::exception_ptr &thrown);

// Warns "TASK: TEXT" of the exception on the terminal.
void warnOfException(const QString &task, const std::exception_ptr &thrown) noexcept;

template <typename Work>
std::invoke_result_t<Work> resultOrNothing(const QString &task, Work &&work) noexcept
{
    try {
        return work();
    } catch (...) {
        warnOfException(task, std::current_exception());
    }
    if constexpr (!std::is_void_v<std::invoke_result_t<Work>>)
        return {};
}

} // namespace velisto
