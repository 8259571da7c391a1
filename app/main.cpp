#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    TForm1 form1;
    form1.show();
    TForm2 form2;
    form2.show();
    return application.exec();
}
