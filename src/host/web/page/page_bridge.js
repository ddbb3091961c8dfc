// The page host's calls into the page: thin, each handing over to BrixPage
// (brix_page.js), which holds the page's state. Under node there is no
// BrixPage, and brix_page_here says so.
mergeInto(LibraryManager.library, {
  brix_page_here: function() {
    return typeof BrixPage !== 'undefined' && typeof document !== 'undefined' ? 1 : 0;
  },
  brix_page_now_ms: function() { return performance.now(); },
  brix_page_file_mask: function() {
    return typeof process !== 'undefined' && typeof process.umask === 'function' ? process.umask() : 18;  // 022
  },
  brix_page_wait: function(ms, wakeOnFrame) {
    return Asyncify.handleSleep(function(wakeUp) { BrixPage.sleep(ms, wakeOnFrame !== 0, wakeUp); });
  },
  brix_page_yield: function() {
    return Asyncify.handleSleep(function(wakeUp) { BrixPage.yieldTurn(wakeUp); });
  },
  brix_page_next_event: function(out) {
    var e = BrixPage.nextEvent();
    if (!e) return 0;
    HEAP32[(out >> 2) + 0] = e.kind;
    HEAP32[(out >> 2) + 1] = e.x | 0;
    HEAP32[(out >> 2) + 2] = e.y | 0;
    HEAP32[(out >> 2) + 3] = e.w | 0;
    HEAP32[(out >> 2) + 4] = e.h | 0;
    HEAP32[(out >> 2) + 5] = e.button | 0;
    stringToUTF8(e.code || '', out + 24, 32);
    return 1;
  },
  brix_page_frame_ready: function() { return BrixPage.takeFrame() ? 1 : 0; },
  brix_page_present: function(pixels, width, height, first, end) {
    BrixPage.present(HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height), width, height, first, end);
  },
  brix_page_room: function(out) {
    var room = BrixPage.room();
    HEAP32[(out >> 2) + 0] = room[0];
    HEAP32[(out >> 2) + 1] = room[1];
  },
  brix_page_place: function(borderW, borderH, pictureW, pictureH, rgb) {
    BrixPage.place(borderW, borderH, pictureW, pictureH, rgb >>> 0);
  },
  brix_page_audio_rate: function() { return BrixPage.audioRate(); },
  brix_page_audio_ahead_ms: function() { return BrixPage.audioAheadMs(); },
  brix_page_audio_play: function(samples, count) {
    BrixPage.audioPlay(HEAP16.subarray(samples >> 1, (samples >> 1) + count));
  },
});
