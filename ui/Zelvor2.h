// The help dialog: the game keys, the program icon, the maker's lines and a link to its website.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zelvor {

class LinkLabel;

class TMorvo2 : public QDialog {
    Q_OBJECT

public:
    explicit TMorvo2(QWidget* parent = nullptr);

    // Owned by the dialog; declared in the form's order, created in its stacking order. The
    // bevels and the icon are painted by the dialog and keep only their places.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QWidget* Bevel1 = nullptr;
    QLabel* Label9 = nullptr;
    QWidget* Bevel2 = nullptr;
    QWidget* Image1 = nullptr;
    QWidget* Bevel3 = nullptr;
    QLabel* Label10 = nullptr;
    QWidget* Bevel4 = nullptr;
    QWidget* Bevel5 = nullptr;
    LinkLabel* WebLabel1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void centreOnScreen();
};

}  // namespace zelvor
