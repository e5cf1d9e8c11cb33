/*
 * Holds the card dimensions and shadow offset shared by drawing and layout.
 */
#include "view/card_metrics.h"

int CardWidth = 0;
int CardHeight = 0;
platform::Rect CardRect;
int ShadowOffset = 9;
