#include "app/MainHooks.h"

MainWindowHooks& main_hooks() {
    static MainWindowHooks hooks;
    return hooks;
}
