#pragma once
// The upgrade dialog: what the paid collection offers, and where to download it.

#include "shell/info_dialog_widgets.h"

#include <QPushButton>

class TfrmUpgrade : public QDialog {
public:
    explicit TfrmUpgrade(QWidget* owner);

    QLabel* lblDesc1;
    QLabel* lblDesc2;
    LinkLabel* lblwww;
    QPushButton* btnDownload;
    QPushButton* btnCancel;

    void FormShow();
    void lblDownloadClick();
    void lblwwwClick();
    void FormClose();
    // Bound to no control.
    void btnHelpClick() {}
    void btnExampleClick() {}

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
};

// The Upgrade command: the dialog built under the hourglass, shown modally and freed, and the
// main window repainted.
void showUpgradeDialog(QWidget* owner);

// The address of the collection's download page, without its scheme.
std::string downloadPageAddress();
