#pragma once

// Below the board, and yet reaching up to it: the check must refuse this.
#include "board/board.h"
