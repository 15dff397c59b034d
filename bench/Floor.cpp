// The floor that start-up and memory are held against: the smallest Qt Widgets program that
// shows a window with one label and one push button.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Floor"), &window));
    layout->addWidget(new QPushButton(QStringLiteral("Close"), &window));
    window.show();
    return QApplication::exec();
}
