// tallyscope: the windowed program. Creating the main window runs the whole start-up.
#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    return 0;
}
