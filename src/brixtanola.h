// Everything a program written on the library needs, in one header.
#pragma once

#include "runtime/dos.h"
#include "runtime/conio.h"
#include "runtime/dosio.h"
#include "console/console.h"
#include "mouse/tmouse.h"
#include "textui/beep.h"
#include "textui/tstring.h"
#include "textui/tnumeral.h"
#include "textui/tdate.h"
#include "textui/tbutton.h"
#include "textui/tcheckbox.h"
#include "textui/twindow.h"
#include "textui/tmenu.h"
#include "video/vidbios.h"
#include "host/launcher/launcher.h"
