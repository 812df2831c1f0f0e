// The data-set picker driven by keyboard and mouse: newest first, the
// search with umlaut spellings, opening, the file dialog for other folders,
// the tiles of sets that cannot be opened, the trash, the marks of a
// comparison's second choice, thumbnails, a folder changing while open,
// names of megabytes and file names that are not UTF-8.
#include "picker/data_set_picker.h"
#include "picker/data_set_tile_delegate.h"
#include "picker/data_set_tile_model.h"
#include "pictures/thumbnail_cache.h"
#include "pictures/thumbnail_loader.h"
#include "support/data_set_files.h"
#include "support/files_named_in_bytes.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace velisto;

namespace {

const QString kFilter = QStringLiteral("Bitmap-Dateien (*.bmp)");

// Types the text key by key, umlauts included (QTest::keyClicks takes ASCII only).
void typeText(QWidget *widget, const QString &text)
{
    // Each event goes to the given widget, even when the first key has moved the focus elsewhere.
    // A text typed into the tiles thus tests each key's way into the search field.
    for (const QChar ch : text) {
        // The key code is the upper-case character's: "ü" becomes U+00DC, which is also the value
        // of Qt::Key_Udiaeresis. The text passed along keeps the case as typed, and no Shift is
        // sent for capitals.
        const auto key = Qt::Key(ch.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(ch), Qt::NoModifier);
    }
}

} // namespace

// Each test gets a folder with the same five data sets, opens a picker on it through open, sends
// keys and clicks, and reads the result from the tile model, the status label and the chosen
// picture. Three sets are whole; one has no data file and one a damaged data file. What the picker
// does later, such as thumbnails, focus and folder changes, is awaited with QTRY checks, the rest
// is compared at once. The temporary home lives as long as the test object, so init clears what an
// earlier test left in it.
class TestDataSetPicker : public QObject {
    Q_OBJECT
private:
    // Holds the data folder, the thumbnails and the trash. As the first member it is destroyed
    // last, after the picker and the loader that work inside it.
    QTemporaryDir m_home;
    QString m_folder;
    // The picture paths of the five sets, newest first; a data file's path comes from
    // companionName.
    QString m_anna, m_berta, m_carl, m_lonely, m_damaged;
    // The pickers get this object by reference. init therefore assigns a fresh value to it instead
    // of making a new object.
    ScriptedDialogs m_dialogs;
    std::unique_ptr<ThumbnailLoader> m_thumbnails;
    std::unique_ptr<DataSetPicker> m_picker;

    // Folder and filter are overwritten whatever the caller gives, so tests leave them empty; the
    // title is filled in only when it is empty. The picker of an earlier call is destroyed here,
    // and references to it end with that.
    DataSetPicker &open(DataSetChoice choice = {})
    {
        if (choice.title.isEmpty())
            choice.title = QStringLiteral("Datensatz laden");
        choice.folder = m_folder;
        choice.filter = kFilter;
        m_picker = std::make_unique<DataSetPicker>(nullptr, m_dialogs, *m_thumbnails, choice);
        m_picker->show();
        m_picker->activateWindow();
        // Only a warning: tests that need no keyboard focus can still pass on a desktop that does
        // not activate the window.
        if (!QTest::qWaitForWindowActive(m_picker.get()))
            qWarning("the picker did not become active");
        return *m_picker;
    }

    // The tiles' names in the model's order, so one comparison checks both which sets a search
    // leaves and how they are sorted.
    QStringList shownNames() const
    {
        QStringList names;
        const DataSetTileModel &model = m_picker->tileModel();
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.index(row).data().toString();
        return names;
    }

    // The badge texts of the first tile with this name; where two sets share a name, that is the
    // one listed first.
    QStringList badgesOf(const QString &name) const
    {
        const DataSetTileModel &model = m_picker->tileModel();
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row).data().toString() != name)
                continue;
            QStringList texts;
            for (const TileBadge &badge : model.index(row).data(DataSetTileModel::BadgesRole).value<QList<TileBadge>>())
                texts << badge.text;
            return texts;
        }
        // A text no badge has, so a missing tile cannot pass for a tile without badges, which
        // gives an empty list.
        return {QStringLiteral("(no such tile)")};
    }

    // Empty when no tile is current, since an invalid index gives an invalid value; tests use that
    // to check that nothing is preselected.
    QString selectedName() const { return m_picker->tiles->currentIndex().data().toString(); }

private slots:
    // Runs once, before the first picker exists, so no test can reach the trash of the user who
    // runs it.
    void initTestCase()
    {
        // A home of our own: the trash and the thumbnails stay inside it.
        qputenv("HOME", m_home.path().toLocal8Bit());
        // Set as well as HOME because a value inherited from the desktop would win over the
        // default below HOME.
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
        QDir().mkpath(m_home.path() + QStringLiteral("/.local/share"));
    }

    // Writes the five sets so that their moments fall from Anna (15.12.2026) over Berta, Carl and
    // "Ohne Daten" to "Kaputt" (05.01.2026). The tests rely on this order; a set dated between
    // them would shift their expected rows.
    void init()
    {
        m_folder = m_home.path() + QStringLiteral("/AuraEval");
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
        m_anna = writeDataSet(m_folder, QStringLiteral("Anna Müller151220261405.bmp"), "Anna M\xFCller", "15.12.2026",
                              "14:05 Uhr");
        // The one set with other questions; the second choice of a comparison marks it for them.
        m_berta = writeDataSet(m_folder, QStringLiteral("Berta Bär080320261815.bmp"), "Berta B\xE4r", "08.03.2026",
                               "18:15 Uhr", questionsOf("Andere Frage "));
        m_carl = writeDataSet(m_folder, QStringLiteral("Carl010320260930.bmp"), "Carl", "01.03.2026", "09:30 Uhr");
        m_lonely = writeDataSet(m_folder, QStringLiteral("Ohne Daten.bmp"));
        // Without a data file there is no recorded date, so the file's own time gives the set its
        // place: 1 February lies between Carl's 1 March and the damaged set's 5 January.
        setModified(m_lonely, QDateTime(QDate(2026, 2, 1), QTime(12, 0)));
        m_damaged = writeDataSet(m_folder, QStringLiteral("Kaputt.bmp"));
        // Name, date and time are well formed; the fourth line should be a number and "rot" is
        // none, which is what the damaged set's status text and tooltip quote.
        writeFile(companionName(m_damaged), "Kaputt\r\n05.01.2026\r\n10:00 Uhr\r\nrot\r\n");
        // The file time agrees with the date in the damaged data file, so the set comes last
        // whichever of the two is used.
        setModified(m_damaged, QDateTime(QDate(2026, 1, 5), QTime(10, 0)));
        m_dialogs = ScriptedDialogs();
        // Thumbnails cached by an earlier test would hide whether this test's pictures are really
        // read.
        QDir(m_home.path() + QStringLiteral("/thumbnails")).removeRecursively();
        m_thumbnails = std::make_unique<ThumbnailLoader>(m_home.path() + QStringLiteral("/thumbnails"));
    }

    // The picker was given a reference to the loader, so it is destroyed first.
    void cleanup()
    {
        m_picker.reset();
        m_thumbnails.reset();
    }

    void opensNewestFirstWithTheSearchFocused()
    {
        DataSetPicker &picker = open();
        QCOMPARE(picker.windowTitle(), QStringLiteral("Datensatz laden"));
        QCOMPARE(shownNames(), QStringList({"Anna Müller", "Berta Bär", "Carl", "Ohne Daten", "Kaputt"}));
        QCOMPARE(picker.tiles->currentIndex().data(DataSetTileModel::MomentRole).toString(),
                 QStringLiteral("15.12.2026, 14:05 Uhr"));
        // Awaited, because the focus arrives only with the window's activation, through the event
        // loop.
        QTRY_VERIFY(picker.searchField->hasFocus());
        QCOMPARE(selectedName(), QStringLiteral("Anna Müller"));
        QCOMPARE(picker.statusLabel->text(), QStringLiteral("5 Datensätze in %1").arg(m_folder));
    }

    // The rows cover the spellings that count as equal (ä, ae and plain a) as well as dates.
    // "2026" also finds "Ohne Daten", whose year comes from the file time set in init.
    void typingFindsAndReturnOpens_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("umlaut") << "bär" << QStringList({"Berta Bär"});
        QTest::newRow("spelled out, capitals") << "BAER" << QStringList({"Berta Bär"});
        QTest::newRow("without the dots") << "muller" << QStringList({"Anna Müller"});
        QTest::newRow("several, newest first")
            << "a" << QStringList({"Anna Müller", "Berta Bär", "Carl", "Ohne Daten", "Kaputt"});
        QTest::newRow("first name") << "anna" << QStringList({"Anna Müller"});
        QTest::newRow("recorded date") << "08.03.2026" << QStringList({"Berta Bär"});
        QTest::newRow("year alone") << "2026"
                                    << QStringList({"Anna Müller", "Berta Bär", "Carl", "Ohne Daten", "Kaputt"});
    }
    // Types into the search field, checks which tiles remain and that the first is selected, then
    // opens it with Return.
    void typingFindsAndReturnOpens()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        DataSetPicker &picker = open();
        typeText(picker.searchField, typed);
        QCOMPARE(shownNames(), shown);
        QCOMPARE(selectedName(), shown.first());
        QTest::keyClick(picker.searchField, Qt::Key_Return);
        QCOMPARE(picker.result(), int(QDialog::Accepted));
        QVERIFY(!picker.isVisible());
        // Holds just the two sets that come first in the rows above. A new row that starts with
        // another set needs its entry here, or the comparison expects an empty path.
        const QMap<QString, QString> pictures{{"Anna Müller", m_anna}, {"Berta Bär", m_berta}};
        QCOMPARE(picker.chosenPicture(), pictures.value(shown.first()));
    }

    // Whatever tile the user had moved to, a search selects its newest match.
    void searchSelectsItsNewestMatch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected");
        QTest::newRow("all match") << "a"
                                   << "Anna Müller";
        // "t" leaves Berta, "Ohne Daten" and "Kaputt". The current tile "Kaputt" still matches,
        // yet the selection has to go to Berta, the newest.
        QTest::newRow("the tile moved to matches too") << "t"
                                                       << "Berta Bär";
        QTest::newRow("by date") << "01.03."
                                 << "Carl";
    }
    // End moves to the oldest tile first, so a selection that merely stayed where it was would be
    // noticed.
    void searchSelectsItsNewestMatch()
    {
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        DataSetPicker &picker = open();
        picker.tiles->setFocus();
        QTest::keyClick(picker.tiles, Qt::Key_End);
        QCOMPARE(selectedName(), QStringLiteral("Kaputt"));
        // Typed into the tiles, which hand the text on to the search field; the Return below
        // therefore goes to that field.
        typeText(picker.tiles, typed);
        QCOMPARE(selectedName(), selected);
        QTest::keyClick(picker.searchField, Qt::Key_Return);
        QCOMPARE(picker.result(), int(QDialog::Accepted));
    }

    // Page Up and Page Down move by the tiles the view shows whole, from the
    // search field as from the tiles, and stop at the first and the last.
    void pageKeysMoveByWhatIsVisible_data()
    {
        QTest::addColumn<bool>("fromTiles");
        QTest::newRow("from the search field") << false;
        QTest::newRow("from the tiles") << true;
    }
    // The expected step is measured from the view itself, so the test holds for other fonts and
    // tile sizes as long as two to three pages fit into the 25 tiles.
    void pageKeysMoveByWhatIsVisible()
    {
        QFETCH(bool, fromTiles);
        // Twenty sets of 2027 go before the five of init and make 25, so the last row is 24.
        for (int i = 1; i <= 20; ++i)
            writeDataSet(m_folder, QStringLiteral("Satz%1.bmp").arg(i), QByteArray("Satz ") + QByteArray::number(i),
                         "01.01.2027", "10:00 Uhr");
        DataSetPicker &picker = open();
        const DataSetTileModel &model = picker.tileModel();
        QCOMPARE(model.rowCount(), 25);
        // What the view shows whole at the top.
        int visible = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            // Counts only tiles that lie wholly inside the viewport; a row cut off at the lower
            // edge does not belong to the page.
            if (picker.tiles->viewport()->rect().contains(picker.tiles->visualRect(model.index(row))))
                ++visible;
        }
        QVERIFY(visible >= 8); // two rows of at least four tiles at the picker's first size
        QWidget *target = fromTiles ? static_cast<QWidget *>(picker.tiles) : picker.searchField;
        target->setFocus();
        const auto row = [&picker] { return picker.tiles->currentIndex().row(); };
        QCOMPARE(row(), 0);
        QTest::keyClick(target, Qt::Key_PageDown);
        QCOMPARE(row(), visible);
        QTest::keyClick(target, Qt::Key_PageDown);
        // Two pages must still fit, so at most 12 tiles may be visible. With 8, the keys go to
        // rows 8, 16 and 24, and the fourth press stays at 24.
        QCOMPARE(row(), 2 * visible);
        QTest::keyClick(target, Qt::Key_PageDown);
        QTest::keyClick(target, Qt::Key_PageDown);
        QCOMPARE(row(), 24);
        // The tile paged to is on screen.
        QVERIFY(picker.tiles->viewport()->rect().intersects(picker.tiles->visualRect(model.index(24))));
        QTest::keyClick(target, Qt::Key_PageUp);
        // With 8 visible tiles this is row 16; the four presses that follow would go beyond the
        // start and have to stop at row 0.
        QCOMPARE(row(), 24 - visible);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(target, Qt::Key_PageUp);
        QCOMPARE(row(), 0);
    }

    // The program's grey around black tiles that fill the width, at the
    // first size and when the picker is made wider.
    void tilesFillTheWidthInTheProgramsLook()
    {
        // With the five sets of init there are 25 tiles, enough for several rows at the widths
        // tried below.
        for (int i = 1; i <= 20; ++i)
            writeDataSet(m_folder, QStringLiteral("Satz%1.bmp").arg(i), "Satz", "01.01.2027", "10:00 Uhr");
        DataSetPicker &picker = open();
        QCOMPARE(picker.palette().color(QPalette::Window), QColor(192, 192, 192));
        // Samples a pixel close to the right edge: black there means that no grey strip is left
        // beside the tiles.
        QCOMPARE(picker.tiles->viewport()->grab().toImage().pixelColor(picker.tiles->viewport()->width() - 3, 440),
                 QColor(Qt::black));
        const DataSetTileModel &model = picker.tileModel();
        for (const int width : {820, 1000, 1300}) {
            picker.resize(width, 560);
            // The layout follows the resize through the event loop, so it is awaited. At 820 the
            // viewport must be 794 wide, less the scroll bar.
            QTRY_COMPARE(picker.tiles->viewport()->width(),
                         width - 24 - 2 - picker.tiles->verticalScrollBar()->width());
            // A tile takes its whole grid cell, so no gap is left between neighbours.
            QTRY_COMPARE(picker.tiles->visualRect(model.index(0)).size(), picker.tiles->gridSize());
            // The last tile of the first row ends within a pixel per column of the right edge.
            int columns = 0;
            // The tiles of the first row start at the top of the viewport; the first one with
            // another top begins the second row.
            while (picker.tiles->visualRect(model.index(columns)).top() == 0)
                ++columns;
            // Cells are whole pixels wide, so a remainder smaller than the number of columns may
            // stay free. 783 pixels over 4 columns give cells of 195, the last pixel is 779, and
            // the check accepts 778 to 782.
            const int right = picker.tiles->visualRect(model.index(columns - 1)).right();
            QVERIFY2(right < picker.tiles->viewport()->width()
                         && right >= picker.tiles->viewport()->width() - 1 - columns,
                     qPrintable(QStringLiteral("%1 columns end at %2 of %3")
                                    .arg(columns)
                                    .arg(right)
                                    .arg(picker.tiles->viewport()->width())));
            // As many columns as tiles of the basic width fit; what is left over widens the tiles
            // and does not make another column.
            QCOMPARE(columns, picker.tiles->viewport()->width() / DataSetTileDelegate::tileSize().width());
        }
    }

    void nothingFoundSaysSoAndOpensNothing()
    {
        DataSetPicker &picker = open();
        typeText(picker.searchField, QStringLiteral("zacharias"));
        QCOMPARE(shownNames(), QStringList());
        QCOMPARE(picker.statusLabel->text(), QStringLiteral("Kein Datensatz passt zu „zacharias“."));
        QVERIFY(!picker.openButton->isEnabled());
        // With no tile left, Return must neither close the picker nor give a picture.
        QTest::keyClick(picker.searchField, Qt::Key_Return);
        QVERIFY(picker.isVisible());
        QVERIFY(picker.chosenPicture().isEmpty());
    }

    // The search field is empty here, so left and right have no text to move in and go to the
    // tiles, while the focus stays for further typing.
    void arrowsMoveTheSelectionFromTheSearchField()
    {
        DataSetPicker &picker = open();
        QTest::keyClick(picker.searchField, Qt::Key_Right);
        QCOMPARE(selectedName(), QStringLiteral("Berta Bär"));
        QTest::keyClick(picker.searchField, Qt::Key_Right);
        QCOMPARE(selectedName(), QStringLiteral("Carl"));
        QTest::keyClick(picker.searchField, Qt::Key_Left);
        QCOMPARE(selectedName(), QStringLiteral("Berta Bär"));
        QVERIFY(picker.searchField->hasFocus());
        // Key_Enter is the key of the number pad; it must open like Key_Return, which the other
        // tests use.
        QTest::keyClick(picker.searchField, Qt::Key_Enter);
        QCOMPARE(picker.chosenPicture(), m_berta);
    }

    void arrowsAndTypingInTheTiles()
    {
        DataSetPicker &picker = open();
        picker.tiles->setFocus();
        QTest::keyClick(picker.tiles, Qt::Key_Right);
        QCOMPARE(selectedName(), QStringLiteral("Berta Bär"));
        // Typing in the tiles goes into the search.
        typeText(picker.tiles, QStringLiteral("car"));
        QCOMPARE(picker.searchField->text(), QStringLiteral("car"));
        QVERIFY(picker.searchField->hasFocus());
        QCOMPARE(shownNames(), QStringList({"Carl"}));
    }

    void doubleClickOpens()
    {
        DataSetPicker &picker = open();
        // Row 2 is Carl, the third newest. visualRect gives viewport coordinates, so the clicks
        // below go to the viewport and not to the list view.
        const QRect tile = picker.tiles->visualRect(picker.tileModel().index(2));
        QTest::mouseClick(picker.tiles->viewport(), Qt::LeftButton, {}, tile.center());
        QTest::mouseDClick(picker.tiles->viewport(), Qt::LeftButton, {}, tile.center());
        QCOMPARE(picker.result(), int(QDialog::Accepted));
        QCOMPARE(picker.chosenPicture(), m_carl);
    }

    // Moves to Berta first, so that the button is seen to take the selected set and not simply the
    // newest.
    void openButtonOpensTheSelected()
    {
        DataSetPicker &picker = open();
        QTest::keyClick(picker.searchField, Qt::Key_Right);
        QTest::mouseClick(picker.openButton, Qt::LeftButton);
        QCOMPARE(picker.chosenPicture(), m_berta);
    }

    void escapeAndCancelButtonCancel_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Escape") << true;
        QTest::newRow("Abbrechen") << false;
    }
    void escapeAndCancelButtonCancel()
    {
        QFETCH(bool, byKey);
        DataSetPicker &picker = open();
        // The search has selected Anna by now. Cancelling must still leave the chosen picture
        // empty, and Escape must close at once instead of only clearing the text.
        typeText(picker.searchField, QStringLiteral("anna"));
        if (byKey)
            QTest::keyClick(picker.searchField, Qt::Key_Escape);
        else
            QTest::mouseClick(picker.cancelButton, Qt::LeftButton);
        QCOMPARE(picker.result(), int(QDialog::Rejected));
        QVERIFY(!picker.isVisible());
        QVERIFY(picker.chosenPicture().isEmpty());
    }

    // Uses pickers of its own instead of open, because choose shows the dialog itself and returns
    // only when it is closed.
    void chooseRunsTheDialogAndGivesThePicture()
    {
        DataSetChoice choice{QStringLiteral("Datensatz laden"), m_folder, kFilter, {}, {}};
        DataSetPicker picker(nullptr, m_dialogs, *m_thumbnails, choice);
        // choose blocks in its own event loop, so the keys are queued beforehand and run as soon
        // as that loop starts.
        QTimer::singleShot(0, &picker, [&] {
            typeText(picker.searchField, QStringLiteral("carl"));
            QTest::keyClick(picker.searchField, Qt::Key_Return);
        });
        QCOMPARE(picker.choose().picture, m_carl);
        DataSetPicker cancelled(nullptr, m_dialogs, *m_thumbnails, choice);
        QTimer::singleShot(0, &cancelled, [&] { QTest::keyClick(cancelled.searchField, Qt::Key_Escape); });
        // A cancelled choice gives an empty path; callers can tell it from a chosen set by that.
        QCOMPARE(cancelled.choose().picture, QString());
    }

    void setsThatCannotBeOpenedSaySo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QByteArray>("latin1Name"); // a set written under this file name first, unless empty
        QTest::addColumn<QString>("tipEnd");        // the tile's tooltip's last line
        QTest::newRow("no companion") << "Ohne Daten"
                                      << "ohne Datendatei"
                                      << "Zu diesem Bild fehlt die Datendatei Ohne Daten.dat; es kann nicht geöffnet "
                                         "werden."
                                      << QByteArray() << "Zu diesem Bild fehlt die Datendatei.";
        QTest::newRow("damaged companion")
            << "Kaputt"
            << "Datendatei beschädigt"
            << "Die Datendatei Kaputt.dat ist beschädigt ('rot' ist kein gültiger "
               "Integerwert); der Datensatz kann nicht geöffnet werden."
            << QByteArray() << "Die Datendatei ist beschädigt. Zeile 4 der Datendatei ist keine Zahl: „rot“.";
        QTest::newRow("file name not UTF-8")
            << "Jürgen"
            << "Dateiname ungültig"
            << "Der Dateiname „Jürgen.bmp“ ist kein gültiges UTF-8: bitte Bild und "
               "Datendatei umbenennen, dann lässt sich der Datensatz öffnen oder "
               "löschen."
            << QByteArray("J\xFCrgen.bmp") << "Der Dateiname ist kein gültiges UTF-8; bitte umbenennen.";
    }
    // Follows one such set through the badge, the search, Return and a double click: each way
    // explains or refuses, and none closes the picker.
    void setsThatCannotBeOpenedSaySo()
    {
        QFETCH(QString, name);
        QFETCH(QString, badge);
        QFETCH(QString, status);
        QFETCH(QByteArray, latin1Name);
        QFETCH(QString, tipEnd);
        FilesNamedInBytes files;
        // Written before the picker opens, with the name as raw bytes: \xFC alone is ü in Latin-1
        // but no valid UTF-8. Only the third row needs it, the other two sets come from init.
        if (!latin1Name.isEmpty())
            files.write(QFile::encodeName(m_folder) + '/' + latin1Name, "BM", QDateTime(QDate(2026, 1, 1), QTime()));
        DataSetPicker &picker = open();
        QCOMPARE(badgesOf(name), QStringList({badge}));
        typeText(picker.searchField, name);
        // A search never preselects it; Return then selects it and says why.
        QCOMPARE(selectedName(), QString());
        QTest::keyClick(picker.searchField, Qt::Key_Return);
        QCOMPARE(selectedName(), name);
        QCOMPARE(picker.statusLabel->text(), status);
        // The tooltip has several lines; the reason stands in the last.
        QCOMPARE(picker.tiles->currentIndex().data(Qt::ToolTipRole).toString().split(u'\n').last(), tipEnd);
        QVERIFY(!picker.openButton->isEnabled());
        QVERIFY(picker.isVisible());
        QVERIFY(picker.chosenPicture().isEmpty());
        const QRect tile = picker.tiles->visualRect(picker.tiles->currentIndex());
        // A double click goes another way than Return and the button, so it is checked to be
        // refused separately.
        QTest::mouseDClick(picker.tiles->viewport(), Qt::LeftButton, {}, tile.center());
        QVERIFY(picker.isVisible());
    }

    // A search preselects the set whose whole name it is before one that
    // only contains it, and never a set without its data file.
    void searchPreselectsTheWholeName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("preselected");
        QTest::newRow("her, spelled otherwise") << "anna-lena mueller"
                                                << "Anna-Lena Müller";
        // Both names contain "anna-lena" and neither equals it, so the date decides: 20 December
        // before 10 December.
        QTest::newRow("a part: the newest that contains it") << "anna-lena"
                                                             << "Anna-Lena Müller-Schmidt";
        QTest::newRow("the longer name as a whole") << "Anna-Lena Müller-Schmidt"
                                                    << "Anna-Lena Müller-Schmidt";
        // This finds only "Ohne Daten", which has no data file, so nothing is selected and the
        // expected name is empty.
        QTest::newRow("only sets without a data file") << "ohne"
                                                       << "";
    }
    void searchPreselectsTheWholeName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, preselected);
        // The longer name is dated ten days later. Going by date alone would select it, so
        // "anna-lena mueller" can reach the shorter one only by the whole name.
        writeDataSet(m_folder, QStringLiteral("Anna-Lena Müller-Schmidt.bmp"), "Anna-Lena M\xFCller-Schmidt",
                     "20.12.2026", "10:00 Uhr");
        writeDataSet(m_folder, QStringLiteral("Anna-Lena Müller.bmp"), "Anna-Lena M\xFCller", "10.12.2026",
                     "10:00 Uhr");
        // Newer than both, but without its data file.
        const QString lonely = writeDataSet(m_folder, QStringLiteral("Anna-Lena Müller311220261200.bmp"));
        // The newest match of all when one types "anna-lena"; it must be passed over because it
        // cannot be opened.
        setModified(lonely, QDateTime(QDate(2026, 12, 31), QTime(12, 0)));
        DataSetPicker &picker = open();
        typeText(picker.searchField, typed);
        QCOMPARE(selectedName(), preselected);
    }

    // "Personen": one tile per person with her newest picture, her visits
    // and the last date, the same search, Return opening her history;
    // Alt+D goes back to the data sets.
    void personsViewListsEachPersonOnce()
    {
        // Spelled otherwise but the same person as "Anna Müller": the two sets share one tile with
        // two visits. "Anna Müller-Schmidt" below stays a person of her own.
        writeDataSet(m_folder, QStringLiteral("Anna Mueller010120260900.bmp"), "ANNA MUELLER", "01.01.2026",
                     "09:00 Uhr");
        writeDataSet(m_folder, QStringLiteral("Anna Müller-Schmidt.bmp"), "Anna M\xFCller-Schmidt", "02.01.2026",
                     "09:00 Uhr");
        DataSetChoice choice;
        choice.offersHistory = true;
        DataSetPicker &picker = open(choice);
        QVERIFY(picker.personsViewButton->isVisible());
        QCOMPARE(picker.personsViewButton->shortcut(), QKeySequence(QStringLiteral("Alt+P")));
        QTest::keyClick(&picker, Qt::Key_P, Qt::AltModifier);
        // A mnemonic clicks its button a moment later, as a click looks.
        QTRY_VERIFY(picker.personsViewButton->isChecked());
        // Persons are sorted by their last visit. "Ohne Daten" and "Kaputt" count as persons too,
        // so the seven sets make six tiles.
        QCOMPARE(shownNames(),
                 QStringList({"Anna Müller", "Berta Bär", "Carl", "Ohne Daten", "Kaputt", "Anna Müller-Schmidt"}));
        QCOMPARE(m_picker->tileModel().index(0).data(DataSetTileModel::MomentRole).toString(),
                 QStringLiteral("2 Besuche, zuletzt 15.12.2026"));
        // The tile stands for the newest visit (15.12.2026), not for the one of January under the
        // other spelling.
        QCOMPARE(m_picker->tileModel().summary(0).picturePath, m_anna);
        QCOMPARE(picker.statusLabel->text(), QStringLiteral("6 Personen in %1").arg(m_folder));
        // A person's tile may stand for several sets, so nothing can be deleted from this view.
        QVERIFY(!picker.trashButton->isEnabled());

        typeText(picker.searchField, QStringLiteral("anna muller"));
        QCOMPARE(shownNames(), QStringList({"Anna Müller", "Anna Müller-Schmidt"}));
        QCOMPARE(picker.statusLabel->text(), QStringLiteral("2 von 6 Personen passen zu „anna muller“."));
        QCOMPARE(selectedName(), QStringLiteral("Anna Müller"));
        // The whole name has preselected "Anna Müller"; one step to the right reaches the other
        // match, so the history opened is the selected person's.
        QTest::keyClick(picker.searchField, Qt::Key_Right);
        QTest::keyClick(picker.searchField, Qt::Key_Return);
        QVERIFY(!picker.isVisible());
        QCOMPARE(picker.historyPerson(), QStringLiteral("Anna Müller-Schmidt"));

        // Back to the data sets, the search kept.
        DataSetPicker &again = open(choice);
        QTest::keyClick(&again, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(again.personsViewButton->isChecked());
        QTest::keyClick(&again, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(again.dataSetsViewButton->isChecked());
        // The five sets of init and the two written above: both Annas have a tile each again.
        QCOMPARE(shownNames().size(), 7);
        QCOMPARE(again.openButton->text(), QStringLiteral("Öffnen"));
        // Offered only where the history is.
        DataSetPicker &comparing = open(DataSetChoice{QStringLiteral("Ersten Datensatz laden"), {}, {}, {}, {}});
        // The choice leaves offersHistory at its default, so the button must be hidden.
        // isVisibleTo tests this independently of the window being shown.
        QVERIFY(!comparing.personsViewButton->isVisibleTo(&comparing));
    }

    // Qt does not see such names at all; the picker lists them, marked, and
    // asks for them to be renamed, since it can neither open nor delete them.
    void fileNamesThatAreNotUtf8AreShownAndKept()
    {
        FilesNamedInBytes files;
        // The folder is encoded as Qt does it, then the name is appended as bytes. A QString could
        // not carry it, since QFile would write the ü as valid UTF-8.
        const QByteArray picture = QFile::encodeName(m_folder) + "/J\xFCrgen.bmp";
        files.write(picture, "BM", QDateTime(QDate(2026, 1, 1), QTime()));
        files.write(QFile::encodeName(m_folder) + "/J\xFCrgen.dat", "J\xFCrgen\r\n",
                    QDateTime(QDate(2026, 1, 1), QTime()));
        DataSetPicker &picker = open();
        // Dated 1 January 2026, four days before "Kaputt", and therefore last. The name is shown
        // with its ü, read as Latin-1.
        QCOMPARE(shownNames(), QStringList({"Anna Müller", "Berta Bär", "Carl", "Ohne Daten", "Kaputt", "Jürgen"}));
        QCOMPARE(picker.statusLabel->text(), QStringLiteral("Einige Dateinamen sind kein gültiges UTF-8 – bitte die "
                                                            "markierten Datensätze umbenennen."));
        typeText(picker.searchField, QStringLiteral("juergen"));
        QCOMPARE(selectedName(), QString());
        // The search selects nothing for such a set, so the arrow key has to reach it before its
        // state can be checked.
        QTest::keyClick(picker.searchField, Qt::Key_Down);
        QCOMPARE(selectedName(), QStringLiteral("Jürgen"));
        QCOMPARE(picker.tiles->currentIndex().data(DataSetTileModel::ThumbnailStateRole).toInt(),
                 int(DataSetTileModel::ThumbnailUnreadable));
        QVERIFY(!picker.trashButton->isEnabled());
        // The cursor stands behind the typed text, so Delete has no character to remove and is
        // meant for the set. It must not even ask, and the status line gives the reason instead.
        QTest::keyClick(picker.searchField, Qt::Key_Delete);
        QVERIFY(m_dialogs.informations.isEmpty());
        // Asks the system with the raw bytes, since QFile::exists would look for another name.
        QVERIFY(::access(picture.constData(), F_OK) == 0);
        QVERIFY(picker.statusLabel->text().startsWith(QStringLiteral("Der Dateiname „Jürgen.bmp“")));
    }

    // A name of megabytes (a damaged or planted file) is shown and searched
    // cut, as every other window shows such texts.
    void nameOfMegabytesIsShownCut()
    {
        // 5 << 20 is 5,242,880 characters, far beyond what a tile keeps.
        const QByteArray name = "Zacharias " + QByteArray(5 << 20, 'x');
        writeDataSet(m_folder, QStringLiteral("Lang.bmp"), name, "24.12.2026", "08:00 Uhr");
        DataSetPicker &picker = open();
        // "Zacharias " has 10 characters, so the x fill the rest up to kSummaryTextCharacters, and
        // the ellipsis comes on top of that.
        const QString shown = QStringLiteral("Zacharias ") + QString(kSummaryTextCharacters - 10, 'x') + "…";
        QCOMPARE(selectedName(), shown);
        typeText(picker.searchField, QStringLiteral("zach"));
        QCOMPARE(shownNames(), QStringList({shown}));
        QCOMPARE(picker.statusLabel->text(), QStringLiteral("1 von 6 Datensätzen passen zu „zach“."));
        // The answer is no, as only the wording of the question matters here: it has to use the
        // cut name too.
        m_dialogs.questionAnswers << false;
        picker.tiles->setFocus();
        QTest::keyClick(picker.tiles, Qt::Key_Delete);
        QCOMPARE(m_dialogs.informations.size(), 1);
        QVERIFY(m_dialogs.informations[0].startsWith(
            QStringLiteral("Soll der Datensatz „%1, 24.12.2026, 08:00 Uhr“ in den Papierkorb").arg(shown)));
    }

    // velisto-render's PNG and JPEG results are listed with their companion,
    // with thumbnails, found and opened like the program's BMP sets; a
    // photograph without a companion is no data set.
    void pngAndJpegResultsAreListed()
    {
        // A plain red picture, saved once as PNG and twice as JPEG; only the first two get a data
        // file.
        QImage picture(64, 48, QImage::Format_RGB888);
        picture.fill(Qt::red);
        const QString gentleman = m_folder + QStringLiteral("/gentleman.png");
        QVERIFY(picture.save(gentleman, "PNG"));
        SharedState set;
        set.PersonName = "Gentleman";
        set.RecordDate = "24.12.2026";
        set.RecordTime = "08:00 Uhr";
        EvalSpeichern(gentleman, set);
        const QString lady = m_folder + QStringLiteral("/lady.jpg");
        QVERIFY(picture.save(lady, "JPG"));
        // The same state is used again with another name and date; the time stays 08:00. Being one
        // day older, "Lady" comes second.
        set.PersonName = "Lady";
        set.RecordDate = "23.12.2026";
        EvalSpeichern(lady, set);
        // No EvalSpeichern for this one. Unlike a BMP without a data file, which is listed with a
        // badge, it must not appear at all.
        QVERIFY(picture.save(m_folder + QStringLiteral("/foto.jpg"), "JPG"));

        DataSetPicker &picker = open();
        QCOMPARE(shownNames(),
                 QStringList({"Gentleman", "Lady", "Anna Müller", "Berta Bär", "Carl", "Ohne Daten", "Kaputt"}));
        // Both formats have to give a real thumbnail. The loader delivers them later, hence the
        // waiting.
        for (int row : {0, 1})
            QTRY_COMPARE(picker.tileModel().index(row).data(DataSetTileModel::ThumbnailStateRole).toInt(),
                         int(DataSetTileModel::ThumbnailShown));
        typeText(picker.searchField, QStringLiteral("gentle"));
        QCOMPARE(shownNames(), QStringList({"Gentleman"}));
        QTest::keyClick(picker.searchField, Qt::Key_Return);
        QCOMPARE(picker.chosenPicture(), gentleman);
    }

    void otherFolderOpensTheFileDialog()
    {
        DataSetPicker &picker = open(DataSetChoice{QStringLiteral("Ersten Datensatz laden"), {}, {}, {}, {}});
        // Cancelled: back in the picker.
        m_dialogs.fileAnswers << QString();
        QTest::mouseClick(picker.otherFolderButton, Qt::LeftButton);
        QVERIFY(picker.isVisible());
        // The dialog starts in the picker's folder; the closing slash makes the path a folder
        // without a suggested file name.
        QCOMPARE(m_dialogs.fileDialogInitialPaths, QStringList({m_folder + QLatin1Char('/')}));
        // Chosen there: that picture is the answer.
        m_dialogs.fileAnswers << QStringLiteral("/elsewhere/Dora.bmp");
        QTest::mouseClick(picker.otherFolderButton, Qt::LeftButton);
        QCOMPARE(picker.result(), int(QDialog::Accepted));
        QCOMPARE(picker.chosenPicture(), QStringLiteral("/elsewhere/Dora.bmp"));
    }

    void deleteMovesTheSetIntoTheTrash_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<bool>("fromTiles");
        QTest::newRow("confirmed in the search field") << true << false;
        QTest::newRow("confirmed in the tiles") << true << true;
        QTest::newRow("declined") << false << false;
    }
    void deleteMovesTheSetIntoTheTrash()
    {
        QFETCH(bool, confirmed);
        QFETCH(bool, fromTiles);
        // The trash lies in the home that all rows share. Without clearing it, the second
        // confirmed row would find the first one's files and the list below would not match.
        QDir(m_home.path() + QStringLiteral("/.local/share/Trash")).removeRecursively();
        const QString trash = m_home.path() + QStringLiteral("/.local/share/Trash/files");
        DataSetPicker &picker = open();
        QTest::keyClick(picker.searchField, Qt::Key_Right);
        QCOMPARE(selectedName(), QStringLiteral("Berta Bär"));
        m_dialogs.questionAnswers << confirmed;
        QWidget *target = fromTiles ? static_cast<QWidget *>(picker.tiles) : picker.searchField;
        target->setFocus();
        // The search field is empty here, so Delete there is meant for the selected set just as it
        // is in the tiles.
        QTest::keyClick(target, Qt::Key_Delete);

        // The question names the set with date and time and gives both paths, since picture and
        // data file go together.
        QCOMPARE(m_dialogs.informations,
                 QStringList(QStringLiteral("Soll der Datensatz „Berta Bär, 08.03.2026, 18:15 Uhr“ in den Papierkorb "
                                            "verschoben werden?\n\nBild: %1\nDatendatei: %2")
                                 .arg(m_berta, companionName(m_berta))));
        QVERIFY(picker.isVisible());
        // In the order of QDir::Name: .bmp comes before .dat.
        const QStringList berta{QStringLiteral("Berta Bär080320261815.bmp"),
                                QStringLiteral("Berta Bär080320261815.dat")};
        if (!confirmed) {
            QVERIFY(QFile::exists(m_berta));
            // Declined: the picture is still there and all five tiles remain.
            QCOMPARE(shownNames().size(), 5);
            return;
        }
        QVERIFY(!QFile::exists(m_berta));
        QVERIFY(!QFile::exists(companionName(m_berta)));
        QCOMPARE(QDir(trash).entryList(QDir::Files, QDir::Name), berta);
        QCOMPARE(shownNames(), QStringList({"Anna Müller", "Carl", "Ohne Daten", "Kaputt"}));
        // The next set is selected, ready for the next key.
        QCOMPARE(selectedName(), QStringLiteral("Carl"));
        QVERIFY(picker.statusLabel->text().contains(QStringLiteral("liegt jetzt im Papierkorb")));
    }

    void deleteInsideTheSearchTextEditsTheText()
    {
        DataSetPicker &picker = open();
        typeText(picker.searchField, QStringLiteral("carl"));
        // Puts the cursor before the "c", so that there is a character for Delete to remove. The
        // counterpart is Delete with nothing behind the cursor, which is meant for the set.
        QTest::keyClick(picker.searchField, Qt::Key_Home);
        QTest::keyClick(picker.searchField, Qt::Key_Delete);
        QCOMPARE(picker.searchField->text(), QStringLiteral("arl"));
        QVERIFY(m_dialogs.informations.isEmpty());
        QVERIFY(QFile::exists(m_carl));
    }

    void secondChoiceMarksTheFirstAndOtherQuestions()
    {
        // The fourth value is the first set's picture and the fifth its questions; the other sets
        // are compared with both.
        DataSetChoice choice{QStringLiteral("Zweiten Datensatz laden"), {}, {}, m_anna, questionsOf("Frage ")};
        open(choice);
        QCOMPARE(badgesOf(QStringLiteral("Anna Müller")), QStringList({"1. Datensatz"}));
        QCOMPARE(badgesOf(QStringLiteral("Berta Bär")), QStringList({"andere Fragen"}));
        // Carl was written without questions of his own, and no badge means that the default ones
        // are those of questionsOf("Frage ").
        QCOMPARE(badgesOf(QStringLiteral("Carl")), QStringList());
        QCOMPARE(badgesOf(QStringLiteral("Ohne Daten")), QStringList({"ohne Datendatei"}));
        // The newest set that is neither the first nor marked is preselected,
        // so Return picks one that fits.
        QCOMPARE(selectedName(), QStringLiteral("Carl"));
        // A search selects the newest match that fits as well.
        typeText(m_picker->searchField, QStringLiteral("r"));
        QCOMPARE(shownNames(), QStringList({"Anna Müller", "Berta Bär", "Carl"}));
        QCOMPARE(selectedName(), QStringLiteral("Carl"));
        // Typed behind the "r", so the search is now "rt" and only Berta is left, although she has
        // other questions.
        typeText(m_picker->searchField, QStringLiteral("t"));
        QCOMPARE(shownNames(), QStringList({"Berta Bär"}));
        QCOMPARE(selectedName(), QStringLiteral("Berta Bär")); // nothing fits: the newest shown
        // Nothing fits, the first set is shown too: the newest other one.
        m_picker->searchField->clear();
        typeText(m_picker->searchField, QStringLiteral("er"));
        QCOMPARE(shownNames(), QStringList({"Anna Müller", "Berta Bär"}));
        QCOMPARE(selectedName(), QStringLiteral("Berta Bär"));
        // The first choice from elsewhere is marked by nothing here.
        open(DataSetChoice{QStringLiteral("Zweiten Datensatz laden"),
                           {},
                           {},
                           QStringLiteral("/elsewhere/Dora.bmp"),
                           questionsOf("Andere Frage ")});
        // Measured against "Andere Frage " the marks turn round: Berta fits now, and Anna, the
        // newest, is marked and passed over.
        QCOMPARE(badgesOf(QStringLiteral("Anna Müller")), QStringList({"andere Fragen"}));
        QCOMPARE(badgesOf(QStringLiteral("Berta Bär")), QStringList());
        QCOMPARE(selectedName(), QStringLiteral("Berta Bär"));
        // The first choice of a comparison preselects the newest, as always.
        open(DataSetChoice{QStringLiteral("Ersten Datensatz laden"), {}, {}, {}, {}});
        // Without a first set there is nothing to compare, so no set is passed over.
        QCOMPARE(selectedName(), QStringLiteral("Anna Müller"));
    }

    // The second choice goes to the first set's person before any other set
    // that fits: her newest other visit that fits, found by the whole name
    // under the search's rules.
    void secondChoicePrefersTheSamePerson_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("preselected");
        // Of her two other visits the one of 11.11.2026 has other questions, so the one of
        // 10.01.2026 is taken, even though "Anna Müllerin" of 20.12.2026 is newer and fits.
        QTest::newRow("her older visit, spelled otherwise") << "Anna Müller151220261405.bmp"
                                                            << "ANNA MUELLER";
        QTest::newRow("her older visit from her newest") << "Anna Mueller.bmp"
                                                         << "Anna Müller";
        // Carl has a single set, which is the first choice itself. The newest that fits is then
        // "Anna Müllerin", who is not the same person as "Anna Müller".
        QTest::newRow("no other visit of his: the newest that fits") << "Carl010320260930.bmp"
                                                                     << "Anna Müllerin";
        // The file does not exist, so the name can only come from the path: without the twelve
        // digits of date and time, "Carl110120260800" is "Carl".
        QTest::newRow("a set from elsewhere, by its file name") << "/elsewhere/Carl110120260800.bmp"
                                                                << "Carl";
    }
    void secondChoicePrefersTheSamePerson()
    {
        QFETCH(QString, first);
        QFETCH(QString, preselected);
        writeDataSet(m_folder, QStringLiteral("Anna Müllerin.bmp"), "Anna M\xFCllerin", "20.12.2026", "10:00 Uhr");
        writeDataSet(m_folder, QStringLiteral("Anna andere Fragen.bmp"), "Anna M\xFCller", "11.11.2026", "10:00 Uhr",
                     questionsOf("Andere Frage "));
        writeDataSet(m_folder, QStringLiteral("Anna Mueller.bmp"), "ANNA MUELLER", "10.01.2026", "10:00 Uhr");
        // A row that starts with a slash is a path from elsewhere and is used as it stands; the
        // others lie in the test's folder.
        const QString firstPicture = first.startsWith(QLatin1Char('/')) ? first : m_folder + QLatin1Char('/') + first;
        open(DataSetChoice{QStringLiteral("Zweiten Datensatz laden"), {}, {}, firstPicture, questionsOf("Frage ")});
        QCOMPARE(selectedName(), preselected);
        // No badge shows that the set fits and is not the first one itself. Two tiles are named
        // "Anna Müller"; badgesOf reads the newer, which is listed first.
        QCOMPARE(badgesOf(preselected), QStringList());
    }

    // Questions of 10,000 characters are longer than the list keeps. The first set's questions
    // must be cut the same way before comparing, or equal ones would count as different.
    void longQuestionsOfTheFirstSetCompareAsTheListKeepsThem()
    {
        const Questions longQuestions = questionsOf(QByteArray(10000, 'q'));
        writeDataSet(m_folder, QStringLiteral("Lang.bmp"), "Lang", "24.12.2026", "08:00 Uhr", longQuestions);
        open(DataSetChoice{
            QStringLiteral("Zweiten Datensatz laden"), {}, {}, QStringLiteral("/elsewhere/Dora.bmp"), longQuestions});
        QCOMPARE(badgesOf(QStringLiteral("Lang")), QStringList());
        // The counterpart: really different questions are still marked.
        QCOMPARE(badgesOf(QStringLiteral("Carl")), QStringList({"andere Fragen"}));
    }

    void thumbnailsArriveAndAreCachedForTheDesktop()
    {
        DataSetPicker &picker = open();
        const DataSetTileModel &model = picker.tileModel();
        // Waits for every tile, including the two sets that cannot be opened: their pictures are
        // fine, only the data file is missing or damaged.
        for (int row = 0; row < model.rowCount(); ++row)
            QTRY_COMPARE(model.index(row).data(DataSetTileModel::ThumbnailStateRole).toInt(),
                         int(DataSetTileModel::ThumbnailShown));
        const QImage anna = model.index(0).data(Qt::DecorationRole).value<QImage>();
        // The picture is smaller than a thumbnail may be and keeps its size instead of being
        // enlarged.
        QCOMPARE(anna.size(), QSize(64, 48));
        QCOMPARE(anna.pixelColor(10, 10), QColor(Qt::red));
        QVERIFY(QFile::exists(normalThumbnailPath(m_home.path() + QStringLiteral("/thumbnails"), m_anna)));
        // The tiles were painted with them.
        const QImage shot = picker.tiles->viewport()->grab().toImage();
        const QRect tile = picker.tiles->visualRect(model.index(0));
        // The point lies in the middle of the tile's width and 74 pixels below its top, inside the
        // painted picture. Red there means the tile was repainted after the thumbnail came.
        QCOMPARE(shot.pixelColor(tile.center().x(), tile.top() + 4 + 6 + 64), QColor(Qt::red));
    }

    void unreadablePictureGetsAStandIn()
    {
        // Begins like a bitmap but holds none. The data file stays whole, so only the thumbnail is
        // affected.
        writeFile(m_carl, "BM kaputt");
        DataSetPicker &picker = open();
        typeText(picker.searchField, QStringLiteral("carl"));
        QTRY_COMPARE(picker.tiles->currentIndex().data(DataSetTileModel::ThumbnailStateRole).toInt(),
                     int(DataSetTileModel::ThumbnailUnreadable));
        // Still a data set: it opens, and loading reports the picture.
        QTest::keyClick(picker.searchField, Qt::Key_Return);
        QCOMPARE(picker.chosenPicture(), m_carl);
    }

    void folderChangesArePickedUpWhileOpen()
    {
        DataSetPicker &picker = open();
        // Moves away from the first tile, so that a selection reset by the reload would be
        // noticed.
        QTest::keyClick(picker.searchField, Qt::Key_Right);
        const QString dora = writeDataSet(m_folder, QStringLiteral("Dora.bmp"), "Dora", "24.12.2026", "08:00 Uhr");
        QTRY_COMPARE(shownNames(), QStringList({"Dora", "Anna Müller", "Berta Bär", "Carl", "Ohne Daten", "Kaputt"}));
        // The selection stays where the user put it.
        QCOMPARE(selectedName(), QStringLiteral("Berta Bär"));
        // Removes only the picture. The data file left behind makes no tile of its own.
        QFile::remove(m_carl);
        QTRY_COMPARE(shownNames(), QStringList({"Dora", "Anna Müller", "Berta Bär", "Ohne Daten", "Kaputt"}));
        // A companion arriving later makes the set whole.
        writeDataSet(m_folder, QStringLiteral("Ohne Daten.bmp"), "Erna", "01.02.2026", "12:00 Uhr");
        // The date in the new data file is the 1 February the picture had as its file time, so the
        // set keeps its place and only the name changes.
        QTRY_COMPARE(shownNames(), QStringList({"Dora", "Anna Müller", "Berta Bär", "Erna", "Kaputt"}));
        QVERIFY(QFile::exists(dora));
    }

    void missingFolderSaysSoAndAppearsWhenMade()
    {
        // init has made the folder, so it is removed again before the picker opens.
        QDir(m_folder).removeRecursively();
        DataSetPicker &picker = open();
        QCOMPARE(shownNames(), QStringList());
        QVERIFY(picker.statusLabel->text().startsWith(QStringLiteral("Den Ordner %1 gibt es nicht").arg(m_folder)));
        QVERIFY(picker.otherFolderButton->isEnabled());
        // The picker was opened on a path that did not exist, so it must notice the folder itself
        // appearing and not only changes inside it.
        QDir().mkpath(m_folder);
        writeDataSet(m_folder, QStringLiteral("Dora.bmp"), "Dora", "24.12.2026", "08:00 Uhr");
        QTRY_COMPARE(shownNames(), QStringList({"Dora"}));
    }
};

// Makes the QApplication and runs the private slots; initTestCase comes first, init and cleanup go
// around each data row. The moc output is included because the class is declared in this source
// file.
QTEST_MAIN(TestDataSetPicker)
#include "tst_data_set_picker.moc"
