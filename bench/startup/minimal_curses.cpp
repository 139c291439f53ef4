// The least a curses program does for a first frame: a box round the screen
// and one line of text, then it waits for a key. The yardstick for how fast
// a full-screen program can start.
#include <curses.h>

#include <clocale>

int main() {
    std::setlocale(LC_ALL, "");
    initscr();
    box(stdscr, 0, 0);
    mvaddstr(LINES - 2, 2, "A minimal frame");
    refresh();
    getch();
    endwin();
    return 0;
}
