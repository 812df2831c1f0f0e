/*
 * Answers the Dialogs interface with modal Qt boxes. Cancelling a file dialog yields an empty name
 * and cancelling a print yields false; printPage calls paint only after the user accepts, with the
 * page size in device pixels.
 */
#pragma once
// The real dialogs the program shows.
#include "dialogs.h"

namespace velisto {

class QtDialogs : public Dialogs {
public:
    void information(QWidget *parent, const QString &text) override;
    void error(QWidget *parent, const QString &text) override;
    bool question(QWidget *parent, const QString &text) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &initialPath,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &initialPath,
                         const QString &filter, const QString &defaultSuffix) override;
    bool printPage(QWidget *parent, QPageLayout::Orientation orientation, const PagePainter &paint) override;
};

} // namespace velisto
