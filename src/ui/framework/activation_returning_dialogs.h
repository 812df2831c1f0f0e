#pragma once
// The dialogs as the windows use them: each one asks through the seam (the
// real dialogs, or the scripted ones in tests), then hands the activation
// back to the window that asked, which Qt does not do by itself: the
// asker's window when it is shown and takes input, else the window in use.
// A dialog of its own (the data-set picker) asks its boxes through one too.
#include "framework/dialogs.h"

namespace velisto {

struct WindowRegistry;

class ActivationReturningDialogs final : public Dialogs {
public:
    // windows: where the window in use is found; none for a dialog's boxes.
    explicit ActivationReturningDialogs(Dialogs &asked, const WindowRegistry *windows = nullptr);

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
    Dialogs &m_asked;
    const WindowRegistry *m_windows;
};

} // namespace velisto
