// The library a program is written on, in one header: the run time and the
// console, the text objects, the mouse, the VGA effects, the graphics
// library and objects, the sound queue. No host: see brixtanola.h for the
// program's entry point on the emulated PC.
#pragma once

#include "runtime/dos.h"
#include "runtime/conio.h"
#include "runtime/dosio.h"
#include "console/console.h"
#include "mouse/tmouse.h"
#include "bgi/graphics.h"
#include "graphics/tgscreen.h"
#include "graphics/tgraphic.h"
#include "graphics/tbox.h"
#include "graphics/gprintf.h"
#include "textui/beep.h"
#include "textui/tstring.h"
#include "textui/tnumeral.h"
#include "textui/tdate.h"
#include "textui/tbutton.h"
#include "textui/tcheckbox.h"
#include "textui/twindow.h"
#include "textui/tmenu.h"
#include "video/vidbios.h"
#include "sound/soundq.h"
