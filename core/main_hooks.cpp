/*
 * Holds the single MainWindowHooks object, created empty on first use.
 */
#include "core/main_hooks.h"

MainWindowHooks& main_hooks() {
    static MainWindowHooks hooks;
    return hooks;
}
