#pragma once
// Keeps controls at their distances to the window edges they are anchored
// to when the window changes size. A control anchored to both opposite edges
// stretches; one anchored to neither keeps its relative position, moving by
// half the change.
#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

namespace velisto {

enum Anchor { AnchorLeft = 1, AnchorTop = 2, AnchorRight = 4, AnchorBottom = 8 };
using Anchors = int;
constexpr Anchors AnchorAll = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom;

// Where a control designed at `design` in a client area of `designClient`
// lies in a client area of `client`.
QRect anchoredRect(const QRect &design, Anchors anchors, const QSize &designClient, const QSize &client);

// Each control is anchored to the edges of its parent: the window's client
// area, or a container (a panel) added to the keeper before it.
class AnchorKeeper {
public:
    explicit AnchorKeeper(const QSize &designClient) : m_designClient(designClient) {}
    // Places the control at its design rectangle (in its parent) and keeps it anchored.
    void add(QWidget *control, const QRect &design, Anchors anchors);
    // Gives a control a new design size (its place stays) and applies it.
    void resize(QWidget *control, const QSize &designSize);
    // Moves and sizes every control for the current size of its parent,
    // containers before the controls inside them.
    void apply() const;

private:
    struct Entry {
        QWidget *control;
        QRect design;
        Anchors anchors;
        QSize parentDesign;
    };
    QSize m_designClient;
    QList<Entry> m_entries;
};

} // namespace velisto
