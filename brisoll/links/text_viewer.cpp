#include "brisoll/shell/form1.h"
