// The help dialog: the game keys, the program icon, the maker's lines and a link to its website.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zelvor {

class Bevel;
class WebLabel;

class TMorvo2 : public QDialog {
    Q_OBJECT

public:
    explicit TMorvo2(QWidget* parent = nullptr);

    // Owned by the dialog; declared in the form's order, created in its stacking order.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    Bevel* Bevel1 = nullptr;
    QLabel* Label9 = nullptr;
    Bevel* Bevel2 = nullptr;
    QLabel* Image1 = nullptr;
    Bevel* Bevel3 = nullptr;
    QLabel* Label10 = nullptr;
    Bevel* Bevel4 = nullptr;
    Bevel* Bevel5 = nullptr;
    WebLabel* WebLabel1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void centreOnScreen();
};

}  // namespace zelvor
