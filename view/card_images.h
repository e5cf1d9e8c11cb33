#pragma once
// Card pictures for the chosen card size.

// Sets CardWidth and CardHeight from the Card_Size setting and loads the pictures at that size.
void fnSetCardSize();
