#pragma once
// The real dialogs the program shows. They only ask: the windows' side
// (ActivationReturningDialogs) hands the activation back afterwards.
#include "framework/dialogs.h"

namespace velisto {

class ThumbnailLoader;

class QtDialogs : public Dialogs {
public:
    // thumbnails: the data-set pickers' thumbnails, kept in memory from one
    // opening to the next for as long as the loader lives.
    explicit QtDialogs(ThumbnailLoader &thumbnails);
    void information(QWidget *parent, const QString &text) override;
    void error(QWidget *parent, const QString &text) override;
    bool question(QWidget *parent, const QString &text) override;
    std::optional<QString> text(QWidget *parent, const QString &caption, const QString &label,
                                const QString &initial) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &initialPath,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &initialPath, const QString &filter,
                         const QString &defaultSuffix) override;
    QString folderName(QWidget *parent, const QString &caption, const QString &initialPath) override;
    std::optional<SecretBytes> password(QWidget *parent, PasswordPurpose purpose, const QString &text) override;
    DataSetAnswer chooseDataSet(QWidget *parent, const DataSetChoice &choice) override;
    bool print(QWidget *parent, const PrintDocument &document) override;

private:
    ThumbnailLoader &m_thumbnails;
};

} // namespace velisto
