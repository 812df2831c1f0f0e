/*
 * Builds the German guidance texts as fresh values on every call and keeps no state. The step
 * functions return lists of lines, which TForm5 hands to showHint; showSuggestion then puts at
 * most one of the single-line texts from the end of the file above them. The texts name buttons
 * and shortcuts that TForm5 sets up, so a changed caption or key there has to be changed here too.
 */
#include "photo/photo_hints.h"

namespace velisto {

QStringList HintStart()
{
    return {QStringLiteral("  "),
            QStringLiteral(" Bitte laden Sie das Bild"),
            QStringLiteral(" einer Person, deren Aura"),
            QStringLiteral(" Sie ermitteln wollen."),
            QStringLiteral("  "),
            QStringLiteral(" Ein schwarzer Hintergrund"),
            QStringLiteral(" lässt die Farben erglühen"),
            QStringLiteral(" ein weißer Hintergrund aber"),
            QStringLiteral(" schont die Druckpatrone."),
            QStringLiteral("  "),
            QStringLiteral(" Bitte beachten Sie das"),
            QStringLiteral(" *.bmp oder *.jpg Format")};
}

// Also shown when the photo dialog is cancelled, because loadPhotograph sets this hint outside its
// test for a chosen file.
QStringList HintName()
{
    return {QStringLiteral("  "),
            QStringLiteral(" Bitte geben Sie in dem"),
            QStringLiteral(" unteren Feld den Namen"),
            QStringLiteral(" der Person ein."),
            QStringLiteral("  "),
            QStringLiteral(" Das Programm fügt später"),
            QStringLiteral(" automatisch Uhrzeit und"),
            QStringLiteral(" Datum bei.")};
}

// The direct click offered at the end works because Image1MouseDown runs Button2Click first while
// the session is still in the NameTyped state.
QStringList HintPosition()
{
    return {QStringLiteral("  "),
            QStringLiteral(" Bitte drücken Sie nach"),
            QStringLiteral(" der Eingabe des Namens"),
            QStringLiteral(" auf den Button:"),
            QStringLiteral(" "),
            QStringLiteral(" >Chakren positionieren< "),
            QStringLiteral(" "),
            QStringLiteral(" Oder aber Sie können auch"),
            QStringLiteral(" direkt die Position des"),
            QStringLiteral(" 6ten Chakras anklicken")};
}

namespace {

// The chakra hints differ only in the chakra's number, name and place.
QStringList chakraHint(const QString &number, const QString &name, const QString &place)
{
    // Each arg() fills the %1 of its own line, so the three values cannot land in one another's
    // place. For chakra 6 the filled lines read " auf das 6 -te Chakra:", " Ajna-Chakra" and "
    // (Bereich Nasenwurzel)".
    return {QStringLiteral("  "),
            QStringLiteral(" Die kleine Vorlage zeigt"),
            QStringLiteral(" Ihnen die Position des"),
            QStringLiteral(" gewünschten Chakras an."),
            QStringLiteral(" "),
            QStringLiteral(" Bitte klicken Sie mit dem"),
            QStringLiteral(" Cursor im Bild der Person"),
            QStringLiteral(" auf das %1 -te Chakra:").arg(number),
            QStringLiteral(" "),
            QStringLiteral(" %1").arg(name),
            QStringLiteral(" "),
            QStringLiteral(" (%1)").arg(place)};
}

} // namespace

QStringList HintChakra6()
{
    return chakraHint(QStringLiteral("6"), QStringLiteral("Ajna-Chakra"), QStringLiteral("Bereich Nasenwurzel"));
}

QStringList HintChakra1()
{
    return chakraHint(QStringLiteral("1"), QStringLiteral("Muladhara-Chakra"), QStringLiteral("Bereich Beckenboden"));
}

// Shown once chakra 1 is accepted, and Button3, whose caption it quotes, is enabled right after
// it.
QStringList HintAura()
{
    return {QStringLiteral("  "),
            QStringLiteral(" Bitte drücken Sie nun"),
            QStringLiteral(" unten auf den Button:"),
            QStringLiteral(" "),
            QStringLiteral(" >Aura ermitteln< "),
            QStringLiteral(" "),
            QStringLiteral(" Der Rechner führt mehrere"),
            QStringLiteral(" Millionen Rechenschritte"),
            QStringLiteral(" aus; das dauert meist"),
            QStringLiteral(" weniger als eine"),
            QStringLiteral(" Sekunde.")};
}

QString HintSuggestion(bool chakra6, bool chakra1)
{
    // Both must be tested first: the next test is also true for two points and would name only
    // chakra 6.
    if (chakra6 && chakra1)
        return QStringLiteral("Vorschlag: Chakra 6 und 1 sind eingezeichnet; Strg+Eingabe übernimmt sie.");
    // Exactly one flag is set here, so chakra6 alone decides the number: false and true give
    // "Chakra 1".
    if (chakra6 || chakra1)
        return QStringLiteral("Vorschlag: Chakra %1 ist eingezeichnet; Strg+Eingabe übernimmt es.")
            .arg(chakra6 ? 6 : 1);
    // The null text counts as empty in showSuggestion, which then tries HintSuggestionInPart and
    // after it HintNoSuggestions.
    return QString();
}

QString HintSuggestionInPart()
{
    return QStringLiteral("Vorschlag: Im ganzen Bild würden die Chakren abgelehnt; Strg+B wählt den Ausschnitt um die "
                          "gefundene Person.");
}

QString HintNoSuggestions()
{
    return QStringLiteral("Ohne die Personenmodelle kann das Programm keine Vorschläge machen.");
}

} // namespace velisto
