#include "brisoll/shell/form1.h"

// FIXME: links and texts are being built; these keep the program whole meanwhile.
void Form1::ConectaEnlaces() {}
void Form1::PPuntos_MouseDown_Edicion(int, int) {}
