#include "view/card_metrics.h"

int CardWidth = 71;
int CardHeight = 96;
int ShadowOffset = 9;
int DragHeight = 96;
