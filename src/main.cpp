// GRVkit99: creates the application and shows the main window.
#include "mainwindow/frm_main.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("GRVkit99");
    grv::frmMain window;
    window.Show_Centred();
    return QApplication::exec();
}
