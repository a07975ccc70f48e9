#include "brisoll/shell/form1.h"

// FIXME: test mode is being built; these keep the program whole meanwhile.
void Form1::ConectaTest() {}
void Form1::PPuntos_MouseDown_Test(int, int) {}
