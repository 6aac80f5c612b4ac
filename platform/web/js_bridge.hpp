#pragma once
// The page's functions that the web backend calls (web/library/*.js implement them); the numbers
// they and the backend's exports share are the wire protocol's (wire_protocol.hpp). Only
// platform/web/*.cpp include this.
#include "platform/web/wire_protocol.hpp"

extern "C" {
// The presenter: one element per view.
void vk_sync(int id, const char* json);
void vk_destroy(int id);
void vk_animate(int id, const char* json);
void vk_snap(int id);
void vk_transition(int id, const char* json);
// The main queue's one timeout; a negative delay clears it.
void vk_set_timeout(double milliseconds);
// localStorage under the app's prefix. get: the value's length (written into buf when it fits,
// with a terminating zero) or -1 when absent; set: 1 when stored.
int vk_store_available();
int vk_store_get(const char* key, char* buf, int length);
int vk_store_set(const char* key, const char* value);
void vk_store_remove(const char* key);
int vk_store_keys(char* buf, int length);
// Services.
void vk_brightness(double value);
void vk_wake_lock(int on);
void vk_vibrate(int soundId);
void vk_open_url(const char* url);
void vk_open_mail(const char* url);
void vk_log(const char* line);
void vk_auth_start(int token, const char* reason);
void vk_request_motion();
// Whether the app follows the compass now (the page reads it only then).
void vk_sensors(int heading);
void vk_ready();
// The advance of one character (a code point) as the page draws it in the face of `weight` at
// `size` CSS pixels (web/library/text.js).
double vk_text_advance(int weight, double size, int code);
// The page time (performance.now() milliseconds) of the clock's zero, marked as "velkor-clock".
void vk_clock_origin(double milliseconds);
// Whether the app has somewhere to go back to (the page then keeps a history entry of its own,
// so that the browser's back comes to the app instead of leaving it).
void vk_back_wanted(int wanted);
// What the next launch finds if this one ends first: a relaunch record (relaunch_record.hpp),
// or the empty text for a launch that opens normally.
void vk_relaunch(const char* record);
// What the page shows around the app's window (the safe areas): 0 black, 1 the main screen's
// gradient carried on.
void vk_safe_fill(int gradient);
// The texts of a language (its tag), fetched from the file the web build wrote for it; the page
// answers with vk_language_file_arrived and keeps the text (or the reason it failed) until
// vk_language_file_text copies it into buf (UTF-8, a terminating zero, at most length bytes with
// it) and returns the bytes of text written.
void vk_language_file(const char* tag);
int vk_language_file_text(char* buf, int length);
// Facts of the page: strings (0: user agent, 1: the ?action= parameter, 2: the relaunch record
// kept by vk_relaunch) and numbers.
int vk_env_string(int which, char* buf, int length);
double vk_env_number(int which);
}
