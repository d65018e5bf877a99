/*
 * Holds the installed Platform in a file-level pointer. setPlatform replaces it without deleting
 * the old one. platform() asserts that one is set before returning it.
 */
#include "Platform.h"

#include <QtGlobal>

namespace {
Platform *g_platform = nullptr;
}

Platform &platform()
{
    Q_ASSERT_X(g_platform, "platform()", "no platform installed");
    return *g_platform;
}

void setPlatform(Platform *platform)
{
    g_platform = platform;
}
