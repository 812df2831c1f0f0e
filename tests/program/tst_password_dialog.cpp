// The real password box: a new backup's password typed twice (two that
// differ keep the box open and say so, both empty mean none), an archive's
// typed once, and "Abbrechen" or Escape answer nothing. The fields are
// empty once it has answered.
#include "program/password_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace velisto;

namespace {

// Once the box is open, types each text into its field in turn, then
// presses the key in the last field (Return, or Escape), as many rounds
// as given.
void answerWhenOpen(PasswordDialog &dialog, const QList<QStringList> &rounds, Qt::Key key, QStringList *problems)
{
    auto *poll = new QTimer(&dialog);
    auto remaining = std::make_shared<QList<QStringList>>(rounds);
    QObject::connect(poll, &QTimer::timeout, &dialog, [&dialog, poll, remaining, key, problems] {
        if (!dialog.isVisible())
            return;
        if (remaining->isEmpty()) {
            poll->stop();
            return;
        }
        const QStringList texts = remaining->takeFirst();
        const QList<QLineEdit *> fields{dialog.findChild<QLineEdit *>(QStringLiteral("password")),
                                        dialog.findChild<QLineEdit *>(QStringLiteral("repeatedPassword"))};
        for (int i = 0; i < texts.size(); ++i)
            fields[i]->setText(texts[i]);
        QTest::keyClick(fields[texts.size() - 1], remaining->isEmpty() ? key : Qt::Key_Return);
        problems->append(dialog.findChild<QLabel *>(QStringLiteral("problem"))->text());
    });
    poll->start(10);
}

} // namespace

class TestPasswordDialog : public QObject {
    Q_OBJECT
private slots:
    void answers_data()
    {
        QTest::addColumn<bool>("twice");
        QTest::addColumn<QList<QStringList>>("rounds");
        QTest::addColumn<int>("key");
        QTest::addColumn<std::optional<QByteArray>>("answer");
        QTest::addColumn<QString>("problem"); // shown after the first round
        QTest::newRow("zweimal gleich") << true << QList<QStringList>{{"geheim äß", "geheim äß"}} << int(Qt::Key_Return)
                                        << std::optional<QByteArray>("geheim \xc3\xa4\xc3\x9f") << QString();
        QTest::newRow("verschieden, dann gleich")
            << true << QList<QStringList>{{"geheim", "gehiem"}, {"geheim", "geheim"}} << int(Qt::Key_Return)
            << std::optional<QByteArray>("geheim") << QStringLiteral("Die beiden Passwörter stimmen nicht überein.");
        QTest::newRow("beide leer") << true << QList<QStringList>{{"", ""}} << int(Qt::Key_Return)
                                    << std::optional<QByteArray>(QByteArray()) << QString();
        QTest::newRow("einmal") << false << QList<QStringList>{{"geheim"}} << int(Qt::Key_Return)
                                << std::optional<QByteArray>("geheim") << QString();
        QTest::newRow("Escape") << false << QList<QStringList>{{"geheim"}} << int(Qt::Key_Escape)
                                << std::optional<QByteArray>() << QString();
    }
    void answers()
    {
        QFETCH(bool, twice);
        QFETCH(QList<QStringList>, rounds);
        QFETCH(int, key);
        QFETCH(std::optional<QByteArray>, answer);
        QFETCH(QString, problem);
        PasswordDialog dialog(nullptr, twice, QStringLiteral("Passwort?"));
        QStringList problems;
        answerWhenOpen(dialog, rounds, Qt::Key(key), &problems);
        const std::optional<SecretBytes> typed = dialog.ask();
        QCOMPARE(typed.has_value(), answer.has_value());
        if (answer)
            QCOMPARE(QByteArray(typed->data(), typed->size()), *answer);
        QCOMPARE(problems.first(), problem);
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("password"))->text(), QString());
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("password"))->echoMode(), QLineEdit::Password);
    }
};

QTEST_MAIN(TestPasswordDialog)
#include "tst_password_dialog.moc"
