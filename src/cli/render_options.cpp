#include "render_options.h"

#include <limits>

namespace {

// "X,Y" with two whole numbers of at least 0.
std::optional<QPoint> parsePoint(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool xOk = false;
    bool yOk = false;
    const int x = parts[0].trimmed().toInt(&xOk);
    const int y = parts[1].trimmed().toInt(&yOk);
    if (!xOk || !yOk || x < 0 || y < 0)
        return std::nullopt;
    return QPoint(x, y);
}

// Seven whole numbers from low to high, separated by commas.
std::optional<std::array<long long, 7>> parseSeven(const QString &text, long long low, long long high)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 7)
        return std::nullopt;
    std::array<long long, 7> values{};
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toLongLong(&ok);
        if (!ok || values[i] < low || values[i] > high)
            return std::nullopt;
    }
    return values;
}

} // namespace

QString renderUsage()
{
    return QStringLiteral(
        "Aufruf: velisto-render FOTO -o AUSGABE.bmp --chakra6 X,Y --chakra1 X,Y\n"
        "                       (--intensities I1,...,I7 | --random [--seed N])\n"
        "                       [--colours C1,...,C7] [--name TEXT] [--date TEXT] [--time TEXT]\n"
        "                       [--chart AUSWERTUNG.bmp]\n"
        "\n"
        "Malt die Aura in ein Foto (BMP oder JPEG) und speichert das Aurabild als\n"
        "24-Bit-BMP mit seiner Begleitdatei (gleicher Name mit .dat).\n"
        "\n"
        "  FOTO                 das Foto, BMP oder JPEG\n"
        "  -o AUSGABE.bmp       das Aurabild; daneben entsteht die Begleitdatei\n"
        "  --chakra6 X,Y        Chakra 6 (Nasenwurzel) in Bildpunkten des Fotos\n"
        "  --chakra1 X,Y        Chakra 1 (Beckenboden) in Bildpunkten des Fotos\n"
        "  --intensities ...    die Intensitäten der Chakren 1 bis 7, je 0 bis 100;\n"
        "                       die Texte sind dann die Fragen des aktiven Fragenkatalogs\n"
        "  --random             Aurafarben und Intensitäten nach dem Zufallsprinzip\n"
        "  --seed N             fester Startwert des Zufallsgenerators (nur mit --random)\n"
        "  --colours ...        die Farben der Chakren 1 bis 7 als Dezimalzahlen (0x00BBGGRR);\n"
        "                       ohne diese Angabe gelten die Farben der Einstellungsdatei\n"
        "  --name TEXT          der Name der Person (sonst leer)\n"
        "  --date TEXT          das Datum (sonst heute, TT.MM.JJJJ)\n"
        "  --time TEXT          die Uhrzeit (sonst jetzt, hh:mm Uhr)\n"
        "  --chart AUSWERTUNG.bmp\n"
        "                       dazu die Auswertung mit den Balken der Chakren\n"
        "                       (640 x 480 Bildpunkte) als 24-Bit-BMP\n"
        "\n"
        "Die Einstellungsdatei ist data/bild8.bmp im aktuellen Verzeichnis.\n");
}

std::optional<RenderOptions> parseRenderOptions(const QStringList &arguments, QString &problem)
{
    RenderOptions options;
    bool havePhoto = false;
    bool haveOutput = false;
    bool haveChakra6 = false;
    bool haveChakra1 = false;
    QStringList seen;
    for (int i = 0; i < arguments.size(); ++i) {
        QString argument = arguments[i];
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            options.helpWanted = true;
            return options;
        }
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            if (havePhoto) {
                problem = QStringLiteral("Es ist nur ein Foto möglich, \"%1\" ist zu viel.").arg(argument);
                return std::nullopt;
            }
            options.photoPath = argument;
            havePhoto = true;
            continue;
        }
        // "--name=TEXT" is taken like "--name TEXT".
        std::optional<QString> attached;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (argument.startsWith(QLatin1String("--")) && equals > 2) {
            attached = argument.mid(equals + 1);
            argument.truncate(equals);
        }
        if (seen.contains(argument)) {
            problem = QStringLiteral("Die Angabe %1 steht mehrfach da.").arg(argument);
            return std::nullopt;
        }
        seen.append(argument);
        if (argument == QLatin1String("--random")) {
            if (attached) {
                problem = QStringLiteral("--random hat keinen Wert.");
                return std::nullopt;
            }
            options.random = true;
            continue;
        }
        static const QStringList withValue{QStringLiteral("-o"),          QStringLiteral("--chakra6"),
                                           QStringLiteral("--chakra1"),   QStringLiteral("--intensities"),
                                           QStringLiteral("--colours"),   QStringLiteral("--seed"),
                                           QStringLiteral("--name"),      QStringLiteral("--date"),
                                           QStringLiteral("--time"),      QStringLiteral("--chart")};
        if (!withValue.contains(argument)) {
            problem = QStringLiteral("Unbekannte Angabe: %1").arg(argument);
            return std::nullopt;
        }
        QString value;
        if (attached) {
            value = *attached;
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            problem = QStringLiteral("Nach %1 fehlt der Wert.").arg(argument);
            return std::nullopt;
        }

        if (argument == QLatin1String("-o")) {
            options.outputPath = value;
            haveOutput = !value.isEmpty();
        } else if (argument == QLatin1String("--chakra6") || argument == QLatin1String("--chakra1")) {
            const std::optional<QPoint> point = parsePoint(value);
            if (!point) {
                problem = QStringLiteral("%1 erwartet X,Y mit zwei ganzen Zahlen ab 0, nicht \"%2\".").arg(argument, value);
                return std::nullopt;
            }
            if (argument == QLatin1String("--chakra6")) {
                options.chakra6 = *point;
                haveChakra6 = true;
            } else {
                options.chakra1 = *point;
                haveChakra1 = true;
            }
        } else if (argument == QLatin1String("--intensities")) {
            const auto values = parseSeven(value, 0, 100);
            if (!values) {
                problem = QStringLiteral("--intensities erwartet sieben ganze Zahlen von 0 bis 100, durch Kommas "
                                         "getrennt, nicht \"%1\".")
                              .arg(value);
                return std::nullopt;
            }
            std::array<int, 7> intensities{};
            for (int k = 0; k < 7; ++k)
                intensities[k] = static_cast<int>((*values)[k]);
            options.intensities = intensities;
        } else if (argument == QLatin1String("--colours")) {
            const auto values = parseSeven(value, 0, 0xFFFFFF);
            if (!values) {
                problem = QStringLiteral("--colours erwartet sieben ganze Zahlen von 0 bis 16777215 (0x00BBGGRR), "
                                         "durch Kommas getrennt, nicht \"%1\".")
                              .arg(value);
                return std::nullopt;
            }
            std::array<std::int32_t, 7> colours{};
            for (int k = 0; k < 7; ++k)
                colours[k] = static_cast<std::int32_t>((*values)[k]);
            options.colours = colours;
        } else if (argument == QLatin1String("--seed")) {
            bool ok = false;
            const qulonglong seed = value.toULongLong(&ok);
            if (!ok) {
                problem = QStringLiteral("--seed erwartet eine ganze Zahl ab 0, nicht \"%1\".").arg(value);
                return std::nullopt;
            }
            options.seed = seed;
        } else if (argument == QLatin1String("--name")) {
            options.name = value;
        } else if (argument == QLatin1String("--date")) {
            options.date = value;
        } else if (argument == QLatin1String("--time")) {
            options.time = value;
        } else if (argument == QLatin1String("--chart")) {
            if (value.isEmpty()) {
                problem = QStringLiteral("--chart erwartet einen Dateinamen.");
                return std::nullopt;
            }
            options.chartPath = value;
        }
    }

    if (!havePhoto)
        problem = QStringLiteral("Das Foto fehlt.");
    else if (!haveOutput)
        problem = QStringLiteral("Die Ausgabedatei (-o AUSGABE.bmp) fehlt.");
    else if (!haveChakra6 || !haveChakra1)
        problem = QStringLiteral("Beide Chakren müssen angegeben sein: --chakra6 X,Y und --chakra1 X,Y.");
    else if (options.random == options.intensities.has_value())
        problem = QStringLiteral("Genau eine der Angaben --intensities oder --random ist nötig.");
    else if (options.seed && !options.random)
        problem = QStringLiteral("--seed gilt nur zusammen mit --random.");
    if (!problem.isEmpty())
        return std::nullopt;
    return options;
}
