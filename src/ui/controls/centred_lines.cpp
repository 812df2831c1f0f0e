#include "controls/centred_lines.h"

#include "charts/shown_text.h"
#include "framework/program_font.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

namespace velisto {
namespace {

// The smallest type a guidance box is set in to show all of its lines.
constexpr int kSmallestGuidancePixels = 7;

// Keeps every line of a guidance box whole: where the lines need more
// height than the box has (fonts are a little taller on a screen of 1.25 or
// 1.5 pixels per point), the box's text is set a pixel smaller, step by
// step, until they fit. Where they fit, the box's own font stays.
class WholeLines : public QObject {
public:
    explicit WholeLines(QTextEdit *box) : QObject(box), m_box(box)
    {
        box->installEventFilter(this);
        connect(box->document(), &QTextDocument::contentsChanged, this, &WholeLines::fit);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show
            || event->type() == QEvent::ScreenChangeInternal)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        if (m_fitting)
            return;
        const QScopedValueRollback<bool> fitting(m_fitting, true);
        const int width = m_box->viewport()->width();
        const int height = m_box->viewport()->height();
        if (width <= 0 || height <= 0)
            return;
        const std::unique_ptr<QTextDocument> measured(m_box->document()->clone());
        QFont font = m_box->font();
        measured->setDefaultFont(font);
        measured->setTextWidth(width);
        while (measured->size().height() > height && font.pixelSize() > kSmallestGuidancePixels) {
            font.setPixelSize(font.pixelSize() - 1);
            measured->setDefaultFont(font);
        }
        if (m_box->document()->defaultFont() != font)
            m_box->document()->setDefaultFont(font);
    }

    QTextEdit *m_box;
    bool m_fitting = false;
};

} // namespace

void setCentredLines(QTextEdit *box, const QStringList &lines)
{
    // Laying out and centring a line costs more than its length: a line of
    // megabytes would freeze the window, so each is cut to what can be seen.
    box->setPlainText(shownLines(lines).join(QLatin1Char('\n')));
    QTextCursor cursor(box->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
}

QStringList textLines(const QTextEdit *box) { return box->toPlainText().split(QLatin1Char('\n')); }

QTextEdit *newGuidanceBox(QWidget *parent)
{
    auto *box = new QTextEdit(parent);
    box->setReadOnly(true);
    box->setFont(programFont(10));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setFocusPolicy(Qt::NoFocus);
    box->document()->setDocumentMargin(1);
    new WholeLines(box);
    return box;
}

} // namespace velisto
