/*
 * Computes where anchored controls lie after a size change, one axis at a time. AnchorKeeper
 * records each control's design rectangle and its parent's design size, and apply works from these
 * rather than from the current geometry, so repeated resizing adds up no rounding errors.
 */
#include "framework/anchors.h"

#include <QWidget>

namespace velisto {
namespace {

// One axis: start and length of a control for a change `delta` of the
// client length.
void anchorAxis(int &start, int &length, bool nearEdge, bool farEdge, int delta)
{
    // With delta 100, both edges make the length grow by 100, the far edge alone moves the start
    // by 100, and neither moves it by 50. The near edge alone changes nothing.
    if (nearEdge && farEdge)
        length += delta;
    else if (farEdge)
        start += delta;
    else if (!nearEdge)
        start += delta / 2;
}

} // namespace

QRect anchoredRect(const QRect &design, Anchors anchors, const QSize &designClient, const QSize &client)
{
    int left = design.x();
    int width = design.width();
    int top = design.y();
    int height = design.height();
    anchorAxis(left, width, anchors & AnchorLeft, anchors & AnchorRight, client.width() - designClient.width());
    anchorAxis(top, height, anchors & AnchorTop, anchors & AnchorBottom, client.height() - designClient.height());
    return QRect(left, top, width, height);
}

void AnchorKeeper::add(QWidget *control, const QRect &design, Anchors anchors)
{
    control->setGeometry(design);
    QSize parentDesign = m_designClient;
    // A parent that is not in the list counts as the window, so a panel added after its children
    // would give them the wrong design size.
    for (const Entry &entry : m_entries)
        if (entry.control == control->parentWidget())
            parentDesign = entry.design.size();
    m_entries.append(Entry{control, design, anchors, parentDesign});
}

void AnchorKeeper::resize(QWidget *control, const QSize &designSize)
{
    for (Entry &entry : m_entries) {
        if (entry.control != control)
            continue;
        entry.design.setSize(designSize);
        control->setGeometry(
            anchoredRect(entry.design, entry.anchors, entry.parentDesign, control->parentWidget()->size()));
    }
}

void AnchorKeeper::apply() const
{
    // Order matters: a panel must have its new size before its children read it.
    for (const Entry &entry : m_entries) {
        const QSize parentSize = entry.control->parentWidget()->size();
        entry.control->setGeometry(anchoredRect(entry.design, entry.anchors, entry.parentDesign, parentSize));
    }
}

} // namespace velisto
