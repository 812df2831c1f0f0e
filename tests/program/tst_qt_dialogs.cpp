// The real print dialog: every page of a document goes into the PDF file
// chosen in it (read back with pdftotext and pdfinfo), or the pages of the
// range the user chose; the caller's own tab shows in the dialog and stays
// the caller's; cancelled, nothing is printed.
#include "pictures/thumbnail_loader.h"
#include "program/qt_dialogs.h"
#include "support/error_of.h"
#include "support/pdf_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <csignal>
#include <sys/resource.h>

using namespace velisto;

namespace {

// Answers the print dialog once it is open: prints into pdfFile, first
// letting `choose` change the dialog as the user would; or cancels it.
void answerPrintDialog(bool confirm, const QString &pdfFile, const std::function<void(QPrintDialog &)> &choose = {})
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->deleteLater();
        // Into a file (the last printer offered), never to a printer the
        // machine may have.
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        if (!confirm || !printers || !file) {
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(printers->count() - 1);
        file->setText(pdfFile);
        if (choose)
            choose(*dialog);
        dialog->accept();
    });
    poll->start(10);
}

// A page that says which one it is.
PagePainter pageSaying(const QString &text)
{
    return [text](QPainter &painter, int pageWidth, int pageHeight) {
        QFont font = painter.font();
        font.setPixelSize(pageHeight / 20);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, pageWidth, pageHeight), Qt::AlignCenter, text);
    };
}

} // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    ThumbnailLoader m_thumbnails{m_dir.filePath(QStringLiteral("thumbnails"))};

    static PrintDocument threePages(QWidget *tab = nullptr)
    {
        return {.name = QStringLiteral("Drei Seiten"),
                .pages = {pageSaying(QStringLiteral("Seite eins")), pageSaying(QStringLiteral("Seite zwei")),
                          pageSaying(QStringLiteral("Seite drei"))},
                .optionsTab = tab};
    }

private slots:
    void printsEveryPageAndShowsTheCallersTab()
    {
        QtDialogs dialogs(m_thumbnails);
        const QString pdf = m_dir.filePath(QStringLiteral("alle.pdf"));
        QWidget owner;
        auto *tab = new QWidget(&owner);
        tab->setWindowTitle(QStringLiteral("Extras"));
        bool tabShown = false;
        answerPrintDialog(true, pdf, [&](QPrintDialog &dialog) { tabShown = dialog.isAncestorOf(tab); });
        QVERIFY(dialogs.print(nullptr, threePages(tab)));
        QVERIFY(tabShown);
        QCOMPARE(tab->parentWidget(), &owner);

        QVERIFY2(pdfInfo(pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(pdfInfo(pdf)));
        QVERIFY(pdfInfo(pdf).contains(QStringLiteral("Drei Seiten")));
        const QString text = pdfText(pdf);
        QVERIFY2(text.indexOf(QStringLiteral("Seite eins")) < text.indexOf(QStringLiteral("Seite zwei"))
                     && text.indexOf(QStringLiteral("Seite zwei")) < text.indexOf(QStringLiteral("Seite drei"))
                     && text.contains(QStringLiteral("Seite eins")),
                 qPrintable(text));
    }

    void printsThePagesOfTheChosenRange()
    {
        QtDialogs dialogs(m_thumbnails);
        const QString pdf = m_dir.filePath(QStringLiteral("bereich.pdf"));
        answerPrintDialog(true, pdf, [](QPrintDialog &dialog) {
            // "Seiten von 2 bis 3".
            dialog.findChild<QRadioButton *>(QStringLiteral("printRange"))->setChecked(true);
            dialog.findChild<QSpinBox *>(QStringLiteral("from"))->setValue(2);
            dialog.findChild<QSpinBox *>(QStringLiteral("to"))->setValue(3);
        });
        QVERIFY(dialogs.print(nullptr, threePages()));
        QVERIFY2(pdfInfo(pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(pdfInfo(pdf)));
        const QString text = pdfText(pdf);
        QVERIFY(!text.contains(QStringLiteral("Seite eins")));
        QVERIFY(text.contains(QStringLiteral("Seite zwei")) && text.contains(QStringLiteral("Seite drei")));
    }

    // Printing into a PDF file goes through the program's safe save: on a
    // full disk (here: files may not grow past 8 KB) the old PDF stays
    // whole, nothing is left beside it, and the error names the cause.
    void fullDiskKeepsTheOldPdf()
    {
        QtDialogs dialogs(m_thumbnails);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("voll.pdf"));
        answerPrintDialog(true, pdf);
        QVERIFY(dialogs.print(nullptr, threePages()));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray old = file.readAll();
        file.close();
        QVERIFY(old.size() > 8192); // the same pages again do not fit

        answerPrintDialog(true, pdf);
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
        rlimit normal{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &normal), 0);
        rlimit limited = normal;
        limited.rlim_cur = 8192;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        const QString message = errorOf([&] { dialogs.print(nullptr, threePages()); });
        ::setrlimit(RLIMIT_FSIZE, &normal);
        std::signal(SIGXFSZ, SIG_DFL);

        QCOMPARE(message, QStringLiteral("Die Datei %1 wird zu groß für den Datenträger").arg(pdf));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("voll.pdf")}));
    }

    void cancelledPrintsNothing()
    {
        QtDialogs dialogs(m_thumbnails);
        const QString pdf = m_dir.filePath(QStringLiteral("nichts.pdf"));
        QWidget owner;
        auto *tab = new QWidget(&owner);
        answerPrintDialog(false, pdf);
        QVERIFY(!dialogs.print(nullptr, threePages(tab)));
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(tab->parentWidget(), &owner);
    }
};

QTEST_MAIN(TestQtDialogs)
#include "tst_qt_dialogs.moc"
