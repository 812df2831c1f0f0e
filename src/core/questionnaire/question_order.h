#pragma once
// One run of the questionnaire: the seven chakras asked once each, in an
// order drawn at random, and the counter text shown with each question.
#include "base/random_generator.h"

#include <QString>
#include <array>
#include <cstdint>

namespace velisto {

class QuestionOrder {
public:
    // A new run: nothing asked yet.
    void restart();
    // Draws the next chakra (1..7) not yet asked in this run and counts it.
    // Only called while fewer than seven were asked.
    int next(RandomGenerator &random);

    bool asked(int k) const { return AskedChakra.at(static_cast<std::size_t>(k)) == 1; }
    int currentChakra() const { return CurrentChakra; }
    int questionCount() const { return QuestionCount; }
    bool lastQuestion() const { return QuestionCount == 7; }
    // " Frage n  von  7 "
    QString counterText() const;

private:
    std::array<std::int32_t, 8> AskedChakra{}; // 1..7
    std::uint8_t CurrentChakra = 1;
    std::uint8_t QuestionCount = 0;
};

} // namespace velisto
