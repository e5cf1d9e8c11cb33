#pragma once
// The "Option not enabled" notice: the command is one of the paid collection's.

#include "shell/info_dialog_widgets.h"

#include <QPushButton>

class TfrmDisableFree : public QDialog {
public:
    explicit TfrmDisableFree(QWidget* owner);

    QLabel* lblDesc1;
    QLabel* lblDesc2;
    LinkLabel* lblDownload;
    QPushButton* btnOK;
    QPushButton* btnDetails;

    void FormCreate();
    void lblDownloadClick();
    void btnDetailsClick();
    void btnOKClick();
};

// The notice over the main window, shown modally and freed.
void fnShowOptionNotEnabled();
