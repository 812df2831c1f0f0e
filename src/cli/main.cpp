// velisto-render: renders aura photographs from the command line.
#include <cstdio>

int main()
{
    std::fputs("Aufruf: velisto-render FOTO -o AUSGABE.bmp --chakra6 X,Y --chakra1 X,Y\n", stderr);
    return 2;
}
