/*
 * Callers that work with the abstract Dialogs interface reach these overrides by virtual call, and
 * the one piece of state held between calls is the thumbnail loader, which the object owns.
 */
#pragma once
// The real dialogs the program shows.
#include "framework/dialogs.h"

#include <memory>

namespace velisto {

class ThumbnailLoader;

class QtDialogs : public Dialogs {
public:
    QtDialogs();
    // Only declared here: destroying the unique_ptr needs the complete ThumbnailLoader, which this
    // header merely forward-declares, so the body belongs where that type is defined.
    ~QtDialogs() override;
    void information(QWidget *parent, const QString &text) override;
    void error(QWidget *parent, const QString &text) override;
    bool question(QWidget *parent, const QString &text) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &initialPath,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &initialPath, const QString &filter,
                         const QString &defaultSuffix) override;
    QString chooseDataSet(QWidget *parent, const DataSetChoice &choice) override;
    bool printPage(QWidget *parent, QPageLayout::Orientation orientation, const QString &documentName,
                   const PagePainter &paint, const QString &offeredPdf = {}) override;

private:
    // The pickers' thumbnails stay in memory from one opening to the next.
    std::unique_ptr<ThumbnailLoader> m_thumbnails;
};

} // namespace velisto
