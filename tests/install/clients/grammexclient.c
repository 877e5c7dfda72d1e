/* A client of the syntax-check library built as a program outside this
 * project would build it, in C: the installed header grammex/grammex.h and
 * libGrammex.so, found through the installed package files. It checks I/O
 * names and compares the findings with those the library is known to give. */

#include <grammex/grammex.h>

#include <stdio.h>
#include <stdlib.h>

struct Case {
    const char* ioNames;
    int count; /* findings expected: none or one */
    int kind;  /* of the one finding */
    int number;
};

int main(void) {
    static const struct Case cases[] = {
        {"DONM2(0)=STARTUP\r\n", 0, 0, 0},
        /* a reserved word is no name */
        {"DONM2(0)=START\r\n", 1, kGrammexKindDONM, 16},
        /* one name on two bits */
        {"DONM2(0)=A\r\nSONM2(1)=A\r\n", 1, kGrammexKindSONM, 17},
    };
    int failed = 0;
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const struct GrammexRequest request = {NULL, NULL, NULL, cases[i].ioNames};
        struct GrammexResult results[100];
        const int count = Grammex(&request, results, 100);
        if (count != cases[i].count || (count == 1 && (results[0].kind != cases[i].kind ||
                                                       results[0].number != cases[i].number))) {
            fprintf(stderr,
                    "grammex client: case %zu gave %d findings (first kind %d, number %d)\n", i,
                    count, count > 0 ? results[0].kind : -1, count > 0 ? results[0].number : -1);
            failed = 1;
        }
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
