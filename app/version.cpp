// The program's version, shown by `quarnel --version`.
extern const char* const quarnel_version = "0.1.0";
