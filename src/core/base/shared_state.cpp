/*
 * Supplies the random notice as Windows-1252 bytes and gives access to the active question set.
 */
#include "base/shared_state.h"

#include "base/windows1252.h"

namespace velisto {

QByteArray RandomNotice()
{
    return toWindows1252(
        QStringLiteral("Diese Aura und ihre Intensität wurden nach einem Zufallsprinzip ermittelt und haben "
                       "daher lediglich eine anschauliche, aber keinerlei weitere Bedeutung!"));
}

QuestionSet &SharedState::activeQuestionSet()
{
    // The correction is stored, so the initial 0 becomes 1 for later readers too.
    if (QuestionSetNo < 1 || QuestionSetNo > kQuestionSetCount)
        QuestionSetNo = 1;
    return QuestionSets[QuestionSetNo];
}

} // namespace velisto
