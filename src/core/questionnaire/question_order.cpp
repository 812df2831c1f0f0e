/*
 * Draws numbers until one comes up that this run has not flagged yet, then flags and counts it.
 */
#include "questionnaire/question_order.h"

namespace velisto {

void QuestionOrder::restart()
{
    AskedChakra.fill(0);
    QuestionCount = 0;
}

int QuestionOrder::next(RandomGenerator &random)
{
    int k;
    // With all seven flagged this loop would never end.
    do {
        k = 1 + random.below(7);
    } while (AskedChakra[static_cast<std::size_t>(k)] == 1);
    CurrentChakra = static_cast<std::uint8_t>(k);
    AskedChakra[static_cast<std::size_t>(k)] = 1;
    ++QuestionCount;
    return k;
}

QString QuestionOrder::counterText() const { return QStringLiteral(" Frage %1  von  7 ").arg(QuestionCount); }

} // namespace velisto
