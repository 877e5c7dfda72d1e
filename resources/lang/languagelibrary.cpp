// The one entry of a language library: where its translation lies among the
// library's embedded resources. The resource registers itself when the
// library is loaded.

#if defined(__GNUC__)
#define ARMDECK_EXPORT __attribute__((visibility("default")))
#else
#define ARMDECK_EXPORT
#endif

extern "C" ARMDECK_EXPORT const char* ArmdeckTranslationFile() {
    return ARMDECK_TRANSLATION_FILE;
}
