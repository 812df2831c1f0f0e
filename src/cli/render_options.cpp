/*
 * Turns the command line into one RenderOptions, or into a German sentence that says why it
 * cannot. A single table of option texts feeds the parser, the usage text and the option names in
 * messages, so a new option is entered there first. Parsing goes in stages: the parser's own
 * refusal, the requests that end early, the syntax of each value, and last the rules between
 * options, which need the converted values. Whether the photographs exist is not checked here.
 */
#include "render_options.h"

#include "base/windows1252.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

using velisto::PictureFormat;

namespace {

// One option: its names (the first is the one messages show), the name of
// its value (none for a switch) and its German description, one text line
// per line of the usage.
struct OptionText {
    // Written without dashes, which dashed() adds. At least one name is needed, because messages
    // take the first.
    QStringList names;
    // An empty name marks a switch, both for QCommandLineParser and for parseProblem().
    QString valueName;
    // The line breaks are set for the description column of the usage; the parser gets the text
    // with them folded into spaces.
    QString description;
};

// Built on the first call and kept until the program ends, so the pointers optionNamed() gives out
// stay valid. The order here is the order in the usage text.
const std::vector<OptionText> &optionTexts()
{
    static const std::vector<OptionText> texts{
        {{QStringLiteral("o"), QStringLiteral("output")},
         QStringLiteral("AUSGABE"),
         QStringLiteral("das Aurabild: BMP (24 Bit), PNG oder JPEG nach der\n"
                        "Endung (.bmp, .png, .jpg, .jpeg); daneben entsteht\n"
                        "die Begleitdatei. Bei mehreren Fotos ein Ordner mit /\n"
                        "am Ende (er wird angelegt), in dem jedes Ergebnis\n"
                        "wie sein Foto heißt")},
        {{QStringLiteral("chakra6")},
         QStringLiteral("X,Y"),
         QStringLiteral("Chakra 6 (Nasenwurzel) in Bildpunkten des Fotos")},
        {{QStringLiteral("chakra1")},
         QStringLiteral("X,Y"),
         QStringLiteral("Chakra 1 (Beckenboden) in Bildpunkten des Fotos")},
        {{QStringLiteral("crop")},
         QStringLiteral("X,Y,W,H"),
         QStringLiteral("nur dieser Ausschnitt des Fotos (links, oben, Breite,\n"
                        "Höhe in Bildpunkten des aufrechten Fotos) wird gemalt;\n"
                        "die Chakren sind dann in Bildpunkten des Ausschnitts")},
        {{QStringLiteral("auto")},
         QString(),
         QStringLiteral("statt --chakra6, --chakra1 und --crop: das Programm\n"
                        "sucht in jedem Foto die stehende Person und nimmt den\n"
                        "vorgeschlagenen 4:3-Ausschnitt (bei einem Foto, das\n"
                        "nicht 4:3 ist oder in dem die Chakren sonst abgelehnt\n"
                        "würden) und die vorgeschlagenen Chakren; ohne --name\n"
                        "heißt die Person wie die Datei; ein Foto ohne brauchbare\n"
                        "Person misslingt (\"FOTO: keine stehende Person\n"
                        "gefunden\", \"FOTO: Person zu klein für einen\n"
                        "Ausschnitt\")")},
        {{QStringLiteral("suggest")},
         QString(),
         QStringLiteral("nur die Vorschläge ausgeben, je Foto eine Zeile\n"
                        "DATEI<TAB>X6,Y6<TAB>X1,Y1<TAB>X,Y,B,H: Chakra 6,\n"
                        "Chakra 1 und der 4:3-Ausschnitt in Bildpunkten des\n"
                        "aufrechten Fotos (der ganze, wenn keiner die Person\n"
                        "fasst), oder DATEI<TAB>keine Person gefunden. Mit\n"
                        "--crop X,Y,W,H gelten --chakra6 und --chakra1 in\n"
                        "Bildpunkten des Ausschnitts: X und Y abziehen")},
        {{QStringLiteral("backup")},
         QStringLiteral("ARCHIV.zip"),
         QStringLiteral("statt zu malen: den ganzen Datenordner (--data-root)\n"
                        "in ein ZIP-Archiv sichern; jede Datei wird vor dem\n"
                        "Speichern nachgelesen und geprüft")},
        {{QStringLiteral("restore")},
         QStringLiteral("ARCHIV.zip"),
         QStringLiteral("statt zu malen: die Sicherung in den danach\n"
                        "genannten neuen, leeren ORDNER wiederherstellen\n"
                        "und jede Datei prüfen")},
        {{QStringLiteral("password-file")},
         QStringLiteral("DATEI"),
         QStringLiteral("mit --backup oder --restore: die erste Zeile der\n"
                        "Datei ist das Passwort, mit dem die Sicherung\n"
                        "verschlüsselt wird oder ist (Inhalt und Dateinamen)")},
        {{QStringLiteral("intensities")},
         QStringLiteral("I1,...,I7"),
         QStringLiteral("die Intensitäten der Chakren 1 bis 7, je 0 bis 100;\n"
                        "die Texte sind dann die Fragen des aktiven\n"
                        "Fragenkatalogs")},
        {{QStringLiteral("random")}, QString(), QStringLiteral("Aurafarben und Intensitäten nach dem Zufallsprinzip")},
        {{QStringLiteral("seed")},
         QStringLiteral("N"),
         QStringLiteral("fester Startwert des Zufallsgenerators\n"
                        "(nur mit --random)")},
        {{QStringLiteral("colours")},
         QStringLiteral("C1,...,C7"),
         QStringLiteral("die Farben der Chakren 1 bis 7, je als #RRGGBB\n"
                        "(wie #FF0000 für Rot) oder als Dezimalzahl wie in\n"
                        "der Einstellungsdatei (0x00BBGGRR: 255 ist Rot);\n"
                        "ohne diese Angabe gelten die Farben der\n"
                        "Einstellungsdatei")},
        {{QStringLiteral("data-root")},
         QStringLiteral("ORDNER"),
         QStringLiteral("der Datenordner mit der Einstellungsdatei\n"
                        "data/bild8.bmp (sonst das aktuelle Verzeichnis)")},
        {{QStringLiteral("name")}, QStringLiteral("TEXT"), QStringLiteral("der Name der Person (sonst leer)")},
        {{QStringLiteral("date")}, QStringLiteral("TEXT"), QStringLiteral("das Datum (sonst heute, TT.MM.JJJJ)")},
        {{QStringLiteral("time")}, QStringLiteral("TEXT"), QStringLiteral("die Uhrzeit (sonst jetzt, hh:mm Uhr)")},
        {{QStringLiteral("chart")},
         QStringLiteral("AUSWERTUNG.bmp"),
         QStringLiteral("dazu die Auswertung mit den Balken der Chakren\n"
                        "(640 x 480 Bildpunkte) im Format ihrer Endung;\n"
                        "nur bei einem Foto")},
        {{QStringLiteral("page")},
         QStringLiteral("SEITE.pdf"),
         QStringLiteral("dazu die Druckseite (Aurabild über der Auswertung,\n"
                        "A4 hoch) als PDF; bei einem Ausgabeordner derselbe\n"
                        "Ordner wie bei -o (mit / am Ende): dann eine Seite je\n"
                        "Foto, benannt wie sein Ergebnis mit .pdf")},
        {{QStringLiteral("handout")},
         QString(),
         QStringLiteral("mit --page: dazu die Seite \"Ihre Chakren\" mit der\n"
                        "Deutung jedes Werts (data/Deutung.txt) und den\n"
                        "früheren Besuchen der Person im Ausgabeordner")},
        {{QStringLiteral("format")},
         QStringLiteral("FORMAT"),
         QStringLiteral("bmp, png oder jpg: das Format der Ergebnisse in einem\n"
                        "Ausgabeordner (sonst bmp)")},
        {{QStringLiteral("quality")},
         QStringLiteral("Q"),
         QStringLiteral("die Qualität der JPEG-Bilder, 1 bis 100 (sonst 90)")},
        {{QStringLiteral("h"), QStringLiteral("help")}, QString(), QStringLiteral("diese Hilfe")},
        {{QStringLiteral("version")}, QString(), QStringLiteral("die Version und der Rechenkern des Renderers")},
    };
    return texts;
}

// One letter gets one dash and a longer name two: "o" becomes "-o", "chart" becomes "--chart".
QString dashed(const QString &name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

// Compares with every name of an option, so "output" finds the entry whose first name is "o".
// Returns null for an unknown name. Callers that use the result without a test pass names the
// parser accepted, and those come from the same table.
const OptionText *optionNamed(const QString &name)
{
    for (const OptionText &option : optionTexts())
        if (option.names.contains(name))
            return &option;
    return nullptr;
}

// "X,Y" with two whole numbers of at least 0.
std::optional<QPoint> parsePoint(const QString &text)
{
    // split() keeps empty parts: "5," has two parts and fails at the empty number, "5,6,7" fails
    // at the count.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool xOk = false;
    bool yOk = false;
    const int x = parts[0].trimmed().toInt(&xOk);
    const int y = parts[1].trimmed().toInt(&yOk);
    // There is no upper limit here, because the size of the photograph is not known yet;
    // placeChakra() compares the point with it later.
    if (!xOk || !yOk || x < 0 || y < 0)
        return std::nullopt;
    return QPoint(x, y);
}

// "X,Y,W,H": a corner at 0 or more and a width and height of at least 1.
std::optional<QRect> parseRect(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        // The first two values are the corner and may be 0, the last two are the size and start at
        // 1. So "0,0,1,1" is accepted and "0,0,0,5" is not.
        if (!ok || values[i] < (i < 2 ? 0 : 1))
            return std::nullopt;
    }
    // Whether the rectangle fits the photograph can only be told once that is loaded, so it is
    // left to the rendering.
    return QRect(values[0], values[1], values[2], values[3]);
}

// Seven whole numbers from low to high, separated by commas.
std::optional<std::array<long long, 7>> parseSeven(const QString &text, long long low, long long high)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 7)
        return std::nullopt;
    // Index 0 belongs to chakra 1: renderPhotograph() reads element k - 1 for chakra k.
    std::array<long long, 7> values{};
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toLongLong(&ok);
        // Both limits are allowed values. With 0 and 100, "100" passes, while a single "101"
        // refuses the whole list.
        if (!ok || values[i] < low || values[i] > high)
            return std::nullopt;
    }
    return values;
}

// Seven chakra colours, each "#RRGGBB" as people write colours or a
// decimal 0x00BBGGRR value as the settings file stores them; the result is
// in the settings file's layout.
std::optional<std::array<std::int32_t, 7>> parseColours(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 7)
        return std::nullopt;
    std::array<std::int32_t, 7> colours{};
    for (int i = 0; i < 7; ++i) {
        const QString part = parts[i].trimmed();
        bool ok = false;
        // Each part chooses its notation by itself, so "#FF0000,255" could begin a valid list,
        // with red twice.
        if (part.startsWith(QLatin1Char('#'))) {
            const QString digits = part.mid(1);
            // toUInt() alone would also take shorter numbers, so length and characters are checked
            // first. "#FFF" is refused this way instead of being read as 0x000FFF.
            const bool sixHexDigits = digits.size() == 6 && std::all_of(digits.cbegin(), digits.cend(), [](QChar ch) {
                                          return ch.isDigit() || QStringLiteral("abcdefABCDEF").contains(ch);
                                      });
            if (!sixHexDigits)
                return std::nullopt;
            const uint rgb = digits.toUInt(&ok, 16);
            const int red = int((rgb >> 16) & 0xFF), green = int((rgb >> 8) & 0xFF), blue = int(rgb & 0xFF);
            // Red and blue change places, because the stored layout has red in the lowest byte.
            // "#FF8000" has red 255, green 128 and blue 0, which gives 0 * 65536 + 128 * 256 + 255
            // = 33023, or 0x0080FF.
            colours[i] = blue * 65536 + green * 256 + red;
            continue;
        }
        const long long value = part.toLongLong(&ok);
        // The limit keeps the byte above blue at zero and makes the value fit a signed 32-bit
        // number, so the cast below loses nothing.
        if (!ok || value < 0 || value > 0xFFFFFF)
            return std::nullopt;
        colours[i] = static_cast<std::int32_t>(value);
    }
    return colours;
}

// Says in German why QCommandLineParser refused the arguments.
QString parseProblem(const QCommandLineParser &parser, const QStringList &arguments)
{
    // The parser knows unknown names for certain, so they are reported first. The two cases below
    // are worked out from the raw arguments instead.
    if (!parser.unknownOptionNames().isEmpty())
        return QStringLiteral("Unbekannte Angabe: %1").arg(dashed(parser.unknownOptionNames().constFirst()));
    for (const QString &argument : arguments) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (!argument.startsWith(QLatin1String("--")) || equals < 0)
            continue;
        // Cuts the name out between the dashes and the equals sign: in "--random=5" the sign is at
        // 8, so mid(2, 6) gives "random". A known name without a value name is a switch that was
        // given a value.
        const OptionText *option = optionNamed(argument.mid(2, equals - 2));
        if (option && option->valueName.isEmpty())
            return QStringLiteral("%1 hat keinen Wert.").arg(dashed(option->names.constFirst()));
    }
    // The parser takes whatever follows an option as its value, even another option. A value can
    // therefore be missing only when the option is the last argument.
    if (!arguments.isEmpty()) {
        QString last = arguments.constLast();
        // All leading dashes go, so that "-o" and "--output" are both found in the table.
        while (last.startsWith(QLatin1Char('-')))
            last.remove(0, 1);
        const OptionText *option = optionNamed(last);
        if (option && !option->valueName.isEmpty())
            return QStringLiteral("Nach %1 fehlt der Wert.").arg(arguments.constLast());
    }
    // Any other refusal is passed on in the parser's own words.
    return parser.errorText();
}

// A text for the data set must fit Windows-1252 and one line.
QString storedTextProblem(const std::optional<QString> &text, const char *option)
{
    // An option that was not given has nothing to check; renderPhotograph() fills in its default.
    if (!text)
        return QString();
    // The check has to happen here, since renderPhotograph() later converts these texts with
    // toWindows1252() without testing them again.
    if (!velisto::fitsWindows1252(*text))
        return QStringLiteral("--%1: der Text enthält Zeichen, die nicht in Windows-1252 gespeichert werden können.")
            .arg(QLatin1String(option));
    // A lone carriage return counts as a line break too, not only a newline.
    if (text->contains(QLatin1Char('\n')) || text->contains(QLatin1Char('\r')))
        return QStringLiteral("--%1: der Text darf keinen Zeilenumbruch enthalten.").arg(QLatin1String(option));
    return QString();
}

// The format the file's extension names; sets `problem` when it names none.
std::optional<PictureFormat> formatOfFile(const QString &path, const QString &what, QString &problem)
{
    // `problem` is left untouched on success, so callers test the returned format and not the
    // text. `what` begins the sentence, as in "Die Ausgabedatei".
    const std::optional<PictureFormat> format = velisto::pictureFormatFor(path);
    if (!format)
        problem = QStringLiteral("%1 \"%2\" hat keine bekannte Bild-Endung: möglich sind .bmp, .png, .jpg und .jpeg.")
                      .arg(what, path);
    return format;
}

// The page is a PDF file beside a single result, or, for results in a
// folder, that same folder: one page per photograph there.
QString pageProblem(const RenderOptions &options)
{
    // The caller makes sure that pagePath is set and outputIsFolder is decided before it asks.
    const QString &page = *options.pagePath;
    if (options.outputIsFolder) {
        // Both paths are made absolute and cleaned before they are compared, so "out/" and
        // "./out/" are the same folder. It is a comparison of text: a symbolic link to the output
        // folder counts as a different one.
        const bool sameFolder = QDir::cleanPath(QDir(page).absolutePath())
                                == QDir::cleanPath(QDir(options.output).absolutePath());
        // The slash is required on --page even where -o is recognised without it. For an existing
        // folder "out", "-o out --page out/" is accepted and "-o out --page out" is not.
        if (page.endsWith(QLatin1Char('/')) && sameFolder)
            return QString();
        return QStringLiteral("--page gibt bei einem Ausgabeordner denselben Ordner mit / am Ende an "
                              "(--page %1), nicht \"%2\".")
            .arg(options.output.endsWith(QLatin1Char('/')) ? options.output : options.output + QLatin1Char('/'), page);
    }
    // Upper and lower case are equal here, so "SEITE.PDF" passes.
    if (!page.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return QStringLiteral("Die Seite \"%1\" braucht die Endung .pdf.").arg(page);
    return QString();
}

// --backup ARCHIV.zip or --restore ARCHIV.zip ORDNER, with only
// --password-file and (for a backup) --data-root beside them.
std::optional<RenderOptions> archiveOptions(const QCommandLineParser &parser, QString &problem)
{
    // When both requests are given, the backup is chosen, and the loop below then refuses
    // --restore as an option that does not belong to it.
    const bool backup = parser.isSet(QStringLiteral("backup"));
    const QString request = backup ? QStringLiteral("--backup") : QStringLiteral("--restore");
    // Names are listed without dashes, as the parser reports them. An option added here must also
    // go into the message below, which spells out what is allowed.
    QStringList allowed{backup ? QStringLiteral("backup") : QStringLiteral("restore"), QStringLiteral("password-file")};
    if (backup)
        allowed << QStringLiteral("data-root");
    for (const QString &name : parser.optionNames()) {
        if (!allowed.contains(name)) {
            problem = QStringLiteral("%1 steht nur mit %2, ohne %3.")
                          .arg(request,
                               backup ? QStringLiteral("--password-file und --data-root")
                                      : QStringLiteral("--password-file"),
                               dashed(optionNamed(name)->names.constFirst()));
            return std::nullopt;
        }
        // optionNames() lists a name as often as it was given. Repeats are counted here because
        // parseRenderOptions() hands over to this function before its own check for them.
        if (parser.optionNames().count(name) > 1) {
            problem = QStringLiteral("Die Angabe %1 steht mehrfach da.").arg(dashed(name));
            return std::nullopt;
        }
    }
    RenderOptions options;
    options.request = backup ? RenderOptions::Request::Backup : RenderOptions::Request::Restore;
    options.archivePath = parser.value(backup ? QStringLiteral("backup") : QStringLiteral("restore"));
    if (parser.isSet(QStringLiteral("password-file")))
        options.passwordFile = parser.value(QStringLiteral("password-file"));
    // Without --data-root this is the current folder. A restore cannot be given that option and
    // still gets the current folder here, but runArchiveJob() uses dataRoot for a backup only.
    options.dataRoot = QDir(parser.isSet(QStringLiteral("data-root")) ? parser.value(QStringLiteral("data-root"))
                                                                      : QStringLiteral("."))
                           .absolutePath();
    // What is left over has a different meaning for each request: a backup takes none of it, a
    // restore needs exactly one folder. The checks form one chain, so the first problem found is
    // the one told.
    const QStringList rest = parser.positionalArguments();
    if (backup && !rest.isEmpty())
        problem = QStringLiteral("--backup sichert den Datenordner (--data-root ORDNER), ohne \"%1\".").arg(rest[0]);
    else if (!backup && rest.size() != 1)
        problem = QStringLiteral("--restore ARCHIV.zip braucht genau einen neuen, leeren ORDNER dahinter.");
    else if (options.archivePath.isEmpty())
        problem = QStringLiteral("%1 erwartet eine Archivdatei.").arg(request);
    // The text doubles as the failure flag, so `problem` must be empty when the caller passes it
    // in; an older text would be taken for a failure of this run.
    if (!problem.isEmpty())
        return std::nullopt;
    // The element exists, because a restore with any other count than one has returned above.
    if (!backup)
        options.restoreFolder = rest[0];
    return options;
}

} // namespace

// Joins a fixed synopsis, the option list made from the table, and fixed closing notes. A new
// option appears in the list by itself, but the synopsis has to be extended by hand.
QString renderUsage()
{
    QString usage = QStringLiteral("Aufruf: velisto-render FOTO -o AUSGABE.bmp --chakra6 X,Y --chakra1 X,Y\n"
                                   "                       (--intensities I1,...,I7 | --random [--seed N])\n"
                                   "                       [--crop X,Y,W,H]\n"
                                   "                       [--colours C1,...,C7] [--data-root ORDNER]\n"
                                   "                       [--name TEXT] [--date TEXT] [--time TEXT]\n"
                                   "                       [--chart AUSWERTUNG.bmp] [--page SEITE.pdf [--handout]]\n"
                                   "                       [--quality Q]\n"
                                   "        velisto-render FOTO... -o ORDNER/ [--format FORMAT] [--page ORDNER/]\n"
                                   "                       (weiter wie oben)\n"
                                   "        velisto-render FOTO... -o AUSGABE --auto (weiter wie oben)\n"
                                   "        velisto-render --suggest FOTO...\n"
                                   "        velisto-render --backup ARCHIV.zip [--password-file DATEI]\n"
                                   "                       [--data-root ORDNER]\n"
                                   "        velisto-render --restore ARCHIV.zip ORDNER [--password-file DATEI]\n"
                                   "\n"
                                   "Malt die Aura in ein Foto (BMP oder JPEG) und speichert das Aurabild mit\n"
                                   "seiner Begleitdatei (gleicher Name, die letzten drei Zeichen durch \"dat\"\n"
                                   "ersetzt: anna.bmp -> anna.dat). Mehrere Fotos werden nacheinander mit\n"
                                   "denselben Angaben gemalt; misslingt eines, geht es mit den übrigen weiter.\n"
                                   "\n"
                                   "  FOTO                   das Foto, BMP oder JPEG\n");
    // The column where descriptions begin. The FOTO line above is padded by hand to match it, so
    // both have to change together.
    constexpr int kColumn = 25;
    for (const OptionText &option : optionTexts()) {
        QStringList names;
        for (const QString &name : option.names)
            names.append(dashed(name));
        // Shows all names and the value. For the first option this gives "  -o, --output AUSGABE"
        // with 22 characters, which is then padded with 3 spaces.
        QString left = QStringLiteral("  ") + names.join(QStringLiteral(", "));
        if (!option.valueName.isEmpty())
            left += QLatin1Char(' ') + option.valueName;
        const QStringList lines = option.description.split(QLatin1Char('\n'));
        // The left part must be shorter than the column, or no gap would remain before the
        // description. "  --intensities I1,...,I7" has exactly 25 characters, so its description
        // starts on the next line.
        if (left.size() < kColumn)
            usage += left.leftJustified(kColumn) + lines.constFirst() + QLatin1Char('\n');
        else
            usage += left + QLatin1Char('\n') + QString(kColumn, QLatin1Char(' ')) + lines.constFirst()
                     + QLatin1Char('\n');
        // Starts at 1 because both branches above have already written the first line.
        for (qsizetype i = 1; i < lines.size(); ++i)
            usage += QString(kColumn, QLatin1Char(' ')) + lines[i] + QLatin1Char('\n');
    }
    // The exit codes named here are the ones main() returns, so a change there has to be repeated
    // in this text.
    usage += QStringLiteral("\n"
                            "Ein Wert steht nach seiner Angabe oder mit = daran (--name=Anna).\n"
                            "Die Einstellungsdatei ist data/bild8.bmp im Datenordner; sie gibt die Farben\n"
                            "der Chakren, wenn weder --colours noch --random angegeben ist.\n"
                            "Rückgabewert: 0, wenn alle Fotos gelungen sind; 1, wenn ein Foto oder eine\n"
                            "Datei misslang; 2 bei einem falschen Aufruf.\n");
    return usage;
}

// Returns the options, or nothing with the reason in `problem`. The function stops at the first
// problem, so the order of the checks decides which message someone with several mistakes gets to
// see.
std::optional<RenderOptions> parseRenderOptions(const QStringList &arguments, QString &problem)
{
    QCommandLineParser parser;
    for (const OptionText &text : optionTexts()) {
        // simplified() turns the line breaks meant for the usage into single spaces. An empty
        // value name makes the option a switch.
        QCommandLineOption option(text.names, text.description.simplified(), text.valueName);
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("FOTO"), QStringLiteral("das Foto, BMP oder JPEG"));
    // The parser skips the first element as the program's name, and main() collects the arguments
    // without it, so one is put in front. parse() returns false on an error, where process() would
    // end the program with a message of its own.
    if (!parser.parse(QStringList{QStringLiteral("velisto-render")} + arguments)) {
        problem = parseProblem(parser, arguments);
        return std::nullopt;
    }

    RenderOptions options;
    // Help and version are answered before any value is checked, so they work beside incomplete or
    // contradictory options as long as the parser knows them. Help wins when both are given.
    if (parser.isSet(QStringLiteral("help"))) {
        options.request = RenderOptions::Request::Help;
        return options;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        options.request = RenderOptions::Request::Version;
        return options;
    }
    // Holds one entry for each time an option was given, under the name that was typed. The check
    // for repeats below depends on this.
    const QStringList given = parser.optionNames();
    if (parser.isSet(QStringLiteral("suggest"))) {
        // Only the photographs: nothing is rendered or written.
        for (const QString &name : given) {
            if (name != QLatin1String("suggest")) {
                // The lookup finds an entry for each of these names, since the parser was filled
                // from the same table.
                problem = QStringLiteral("--suggest steht allein mit den Fotos, ohne %1.")
                              .arg(dashed(optionNamed(name)->names.constFirst()));
                return std::nullopt;
            }
        }
        options.request = RenderOptions::Request::Suggest;
        options.photoPaths = parser.positionalArguments();
        if (options.photoPaths.isEmpty()) {
            problem = QStringLiteral("Das Foto fehlt.");
            return std::nullopt;
        }
        return options;
    }
    // Comes after --suggest, which refuses both options itself, and before the general checks,
    // which would demand a photograph and an output.
    if (parser.isSet(QStringLiteral("backup")) || parser.isSet(QStringLiteral("restore")))
        return archiveOptions(parser, problem);
    for (const OptionText &option : optionTexts()) {
        // The count runs over all names of an option: in "-o a.bmp --output b.bmp" each name
        // appears once, but the option twice. Without this check the parser would quietly use the
        // last value.
        qsizetype count = 0;
        for (const QString &name : option.names)
            count += given.count(name);
        if (count > 1) {
            problem = QStringLiteral("Die Angabe %1 steht mehrfach da.").arg(dashed(option.names.constFirst()));
            return std::nullopt;
        }
    }
    // Keeps an option that is absent apart from one given with an empty value, such as "--name=".
    // parser.value() alone returns an empty string for both.
    auto value = [&parser](const char *name) -> std::optional<QString> {
        const QString key = QString::fromLatin1(name);
        if (!parser.isSet(key))
            return std::nullopt;
        return parser.value(key);
    };

    options.photoPaths = parser.positionalArguments();
    // A missing -o and an empty one become the same empty string and share one message further
    // down.
    options.output = value("o").value_or(QString());
    options.random = parser.isSet(QStringLiteral("random"));
    options.suggested = parser.isSet(QStringLiteral("auto"));
    // Stays optional because absence has a meaning: with --auto a missing name is replaced by the
    // photograph's file name, while an explicitly empty one is kept.
    options.name = value("name");
    options.date = value("date");
    options.time = value("time");
    options.chartPath = value("chart");
    options.pagePath = value("page");
    options.handout = parser.isSet(QStringLiteral("handout"));
    for (const auto &[text, option] :
         {std::pair{options.name, "name"}, std::pair{options.date, "date"}, std::pair{options.time, "time"}}) {
        // The assignment also empties `problem` when a text is in order, which the test after the
        // combination rules below relies on.
        problem = storedTextProblem(text, option);
        if (!problem.isEmpty())
            return std::nullopt;
    }

    const std::optional<QString> dataRoot = value("data-root");
    // An empty path would mean the current folder to QDir, so an unset variable in a script would
    // silently choose the wrong data root.
    if (dataRoot && dataRoot->isEmpty()) {
        problem = QStringLiteral("--data-root erwartet einen Ordner.");
        return std::nullopt;
    }
    options.dataRoot = QDir(dataRoot.value_or(QStringLiteral("."))).absolutePath();

    // The point 0,0 is a valid position, so the points themselves cannot show whether they were
    // given; these two flags do.
    bool haveChakra6 = false;
    bool haveChakra1 = false;
    for (const char *which : {"chakra6", "chakra1"}) {
        const std::optional<QString> text = value(which);
        if (!text)
            continue;
        const std::optional<QPoint> point = parsePoint(*text);
        if (!point) {
            problem = QStringLiteral("--%1 erwartet X,Y mit zwei ganzen Zahlen ab 0, nicht \"%2\".")
                          .arg(QLatin1String(which), *text);
            return std::nullopt;
        }
        // Position 6 is the character after the six letters of "chakra", which is the digit that
        // tells the two options apart.
        if (which[6] == '6') {
            options.chakra6 = *point;
            haveChakra6 = true;
        } else {
            options.chakra1 = *point;
            haveChakra1 = true;
        }
    }
    if (const std::optional<QString> text = value("crop")) {
        // A failed parse leaves the field empty, and the test below turns that into the message.
        // An absent option leaves it empty as well, but never gets here.
        options.crop = parseRect(*text);
        if (!options.crop) {
            problem = QStringLiteral("--crop erwartet X,Y,W,H mit vier ganzen Zahlen (X und Y ab 0, Breite und Höhe "
                                     "ab 1), nicht \"%1\".")
                          .arg(*text);
            return std::nullopt;
        }
    }
    if (const std::optional<QString> text = value("intensities")) {
        const auto values = parseSeven(*text, 0, 100);
        if (!values) {
            problem = QStringLiteral("--intensities erwartet sieben ganze Zahlen von 0 bis 100, durch Kommas "
                                     "getrennt, nicht \"%1\".")
                          .arg(*text);
            return std::nullopt;
        }
        std::array<int, 7> intensities{};
        // parseSeven() has already limited each value to 0 to 100, so narrowing it to int changes
        // nothing.
        for (int k = 0; k < 7; ++k)
            intensities[k] = static_cast<int>((*values)[k]);
        options.intensities = intensities;
    }
    if (const std::optional<QString> text = value("colours")) {
        options.colours = parseColours(*text);
        if (!options.colours) {
            problem = QStringLiteral("--colours erwartet sieben Farben, je #RRGGBB (wie #FF0000) oder eine ganze Zahl "
                                     "von 0 bis 16777215 (0x00BBGGRR), durch Kommas getrennt, nicht \"%1\".")
                          .arg(*text);
            return std::nullopt;
        }
    }
    if (const std::optional<QString> text = value("seed")) {
        bool ok = false;
        // The seed uses the unsigned 64-bit range. A negative number, a larger one or an empty
        // text clears `ok`.
        options.seed = text->toULongLong(&ok);
        if (!ok) {
            problem = QStringLiteral("--seed erwartet eine ganze Zahl ab 0, nicht \"%1\".").arg(*text);
            return std::nullopt;
        }
    }
    // renderPhotograph() takes an empty chart path to mean that no chart is wanted, so without
    // this check the chart would be left out without a word.
    if (options.chartPath && options.chartPath->isEmpty()) {
        problem = QStringLiteral("--chart erwartet einen Dateinamen.");
        return std::nullopt;
    }
    // pageProblem() would refuse an empty name as well, but with a message about the extension or
    // the folder.
    if (options.pagePath && options.pagePath->isEmpty()) {
        problem = QStringLiteral("--page erwartet einen Dateinamen.");
        return std::nullopt;
    }
    const std::optional<QString> quality = value("quality");
    if (quality) {
        bool ok = false;
        // Overwritten only when --quality is given; otherwise the field keeps its default. The
        // variable `quality` itself is needed again at the end, to tell a given value from that
        // default.
        options.jpegQuality = quality->toInt(&ok);
        if (!ok || options.jpegQuality < 1 || options.jpegQuality > 100) {
            problem = QStringLiteral("--quality erwartet eine ganze Zahl von 1 bis 100, nicht \"%1\".").arg(*quality);
            return std::nullopt;
        }
    }
    const std::optional<QString> format = value("format");
    if (format) {
        // The value is looked up as the extension of an invented file name: "png" becomes "x.png".
        // A dot is refused because "a.png" would turn into "x.a.png", which also ends like a PNG
        // file.
        const std::optional<PictureFormat> named = velisto::pictureFormatFor(QStringLiteral("x.") + *format);
        if (!named || format->contains(QLatin1Char('.'))) {
            problem = QStringLiteral("--format erwartet bmp, png oder jpg, nicht \"%1\".").arg(*format);
            return std::nullopt;
        }
        options.folderFormat = *named;
    }

    // From here on the values are readable one by one, and the checks ask whether they are
    // complete and fit together.
    if (options.photoPaths.isEmpty()) {
        problem = QStringLiteral("Das Foto fehlt.");
        return std::nullopt;
    }
    if (options.output.isEmpty()) {
        problem = QStringLiteral("Die Ausgabe fehlt: -o AUSGABE.bmp, bei mehreren Fotos -o ORDNER/.");
        return std::nullopt;
    }
    // The chakras come either from --auto or from both points, never from a mixture. The
    // comparison of `random` with has_value() is true when both are given and also when neither
    // is, so it catches both mistakes at once. The test for --seed is last and so reports only
    // when --intensities was chosen properly.
    if (options.suggested && (haveChakra6 || haveChakra1 || options.crop))
        problem = QStringLiteral("--auto schlägt Ausschnitt und Chakren selbst vor: ohne --chakra6, --chakra1 und "
                                 "--crop.");
    else if (!options.suggested && (!haveChakra6 || !haveChakra1))
        problem = QStringLiteral("Beide Chakren müssen angegeben sein: --chakra6 X,Y und --chakra1 X,Y.");
    else if (options.random == options.intensities.has_value())
        problem = QStringLiteral("Genau eine der Angaben --intensities oder --random ist nötig.");
    else if (options.seed && !options.random)
        problem = QStringLiteral("--seed gilt nur zusammen mit --random.");
    if (!problem.isEmpty())
        return std::nullopt;

    // The slash marks a folder that may not exist yet and is made later by main(); an existing
    // folder is recognised without it. A plain "-o out" where no such folder exists is treated as
    // a file name and needs a picture extension.
    options.outputIsFolder = options.output.endsWith(QLatin1Char('/')) || QFileInfo(options.output).isDir();
    // Gathers over the aura picture and the chart whether a JPEG will be written, for the
    // --quality check at the end.
    bool jpegWritten = false;
    if (options.outputIsFolder) {
        jpegWritten = options.folderFormat == PictureFormat::Jpeg;
    } else {
        // A single file name cannot take several results, since each photograph would be saved to
        // the same path.
        if (options.photoPaths.size() > 1) {
            problem = QStringLiteral("Mehrere Fotos brauchen einen Ausgabeordner mit / am Ende (-o ORDNER/), "
                                     "nicht \"%1\".")
                          .arg(options.output);
            return std::nullopt;
        }
        // Tests whether the option was given and not folderFormat, which has a value in either
        // case.
        if (format) {
            problem = QStringLiteral("--format gilt nur mit einem Ausgabeordner (-o ORDNER/); sonst bestimmt die "
                                     "Endung das Format.");
            return std::nullopt;
        }
        // The format itself is not passed on. renderPhotograph() derives it again from the name
        // and uses the result without a test, so a name without a known extension has to be
        // stopped here.
        const std::optional<PictureFormat> outputFormat = formatOfFile(options.output,
                                                                       QStringLiteral("Die Ausgabedatei"), problem);
        if (!outputFormat)
            return std::nullopt;
        jpegWritten = *outputFormat == PictureFormat::Jpeg;
    }
    if (options.chartPath) {
        // The chart has one fixed path, which would be the same for every photograph, even with an
        // output folder.
        if (options.photoPaths.size() > 1) {
            problem = QStringLiteral("--chart gilt nur für ein einzelnes Foto.");
            return std::nullopt;
        }
        const std::optional<PictureFormat> chartFormat = formatOfFile(*options.chartPath,
                                                                      QStringLiteral("Die Auswertung"), problem);
        if (!chartFormat)
            return std::nullopt;
        // One JPEG among the results is enough: "-o a.bmp --chart b.jpg --quality 80" is accepted.
        jpegWritten = jpegWritten || *chartFormat == PictureFormat::Jpeg;
    }
    // The handout is only added to the pages of the PDF, so without --page it would have nowhere
    // to go.
    if (options.handout && !options.pagePath) {
        problem = QStringLiteral("--handout gilt nur zusammen mit --page.");
        return std::nullopt;
    }
    if (options.pagePath) {
        // Has to come after outputIsFolder is set, because that decides whether a folder or a .pdf
        // name is expected.
        problem = pageProblem(options);
        if (!problem.isEmpty())
            return std::nullopt;
    }
    // Can be decided only now that the formats of picture and chart are known. It refuses a
    // quality that would have no effect, as in "-o a.png --quality 80".
    if (quality && !jpegWritten) {
        problem = QStringLiteral("--quality gilt nur für JPEG-Bilder (.jpg, .jpeg).");
        return std::nullopt;
    }
    return options;
}
