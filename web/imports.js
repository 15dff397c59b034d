// The page's side of the module's imports: each hands over to the page object the script
// gives the module when it makes it.
mergeInto(LibraryManager.library, {
    zelvor_page_start_timer: function (milliseconds) {
        Module["page"].startTimer(milliseconds);
    },
    zelvor_page_stop_timer: function () {
        Module["page"].stopTimer();
    },
    zelvor_page_set_caption: function (counter, text, length) {
        Module["page"].setCaption(counter, UTF8ToString(text, length));
    },
    zelvor_page_set_button_enabled: function (button, enabled) {
        Module["page"].setButtonEnabled(button, enabled !== 0);
    },
    zelvor_page_painted: function (x, y, width, height) {
        Module["page"].painted(x, y, width, height);
    },
    zelvor_page_next_figure: function (text, length) {
        Module["page"].nextFigure(UTF8ToString(text, length));
    },
    zelvor_page_open: function (dialog) {
        Module["page"].open(dialog);
    },
    zelvor_page_close: function () {
        Module["page"].close();
    },
    // Asyncify unwinds the tick that called this and rewinds it once the message is answered,
    // so the game goes on from its call as after a desktop message box.
    zelvor_page_show_game_over: function () {
        return Asyncify.handleSleep(function (wakeUp) {
            Module["page"].showGameOver().then(function () {
                wakeUp();
            });
        });
    },
});
