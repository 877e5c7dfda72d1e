// The program check through the library's exported entry point: program
// fragments and the findings (line and code) they must yield.

#include "grammexlibrary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using grammextest::Check;
using grammextest::Finding;
using grammextest::Texts;

// The codes come from groups 0x05, 0x06, 0x09 and 0x15. At keeps only the low 12 bits and the
// group byte, so kCommandDoesNotExist and kDataOutOfRange share 0x0FC and differ only by group,
// 0x05 against 0x06.
constexpr std::uint32_t kSyntax = 0x400540C9;
constexpr std::uint32_t kDataError = 0x400540CA;
constexpr std::uint32_t kNumber = 0x400540CB;
constexpr std::uint32_t kAxisName = 0x400540CF;
constexpr std::uint32_t kStackOverflow = 0x400540D4;
constexpr std::uint32_t kIllegalVariable = 0x400540D5;
constexpr std::uint32_t kType = 0x400540D6;
constexpr std::uint32_t kForVariable = 0x400540D7;
constexpr std::uint32_t kWendWithoutWhile = 0x400540D8;
constexpr std::uint32_t kWhileWithoutWend = 0x400540D9;
constexpr std::uint32_t kNextWithoutFor = 0x400540DA;
constexpr std::uint32_t kForWithoutNext = 0x400540DB;
constexpr std::uint32_t kEndifWithoutIf = 0x400540DC;
constexpr std::uint32_t kElseWithoutIf = 0x400540DD;
constexpr std::uint32_t kIfWithoutEndif = 0x400540DE;
constexpr std::uint32_t kEndSubWithoutSub = 0x400540E0;
constexpr std::uint32_t kSubWithoutEndSub = 0x400540E1;
constexpr std::uint32_t kDuplicatedVariable = 0x400540E2;
constexpr std::uint32_t kDuplicatedLabel = 0x400540E4;
constexpr std::uint32_t kUndefinedArray = 0x400540E5;
constexpr std::uint32_t kUndefinedIdentifier = 0x400540E6;
constexpr std::uint32_t kUndefinedLabel = 0x400540E7;
constexpr std::uint32_t kUndefinedFunction = 0x400540E8;
constexpr std::uint32_t kTooManyDimensions = 0x400540EA;
constexpr std::uint32_t kDimensionMismatch = 0x400540EB;
constexpr std::uint32_t kArgumentMismatch = 0x400540EC;
constexpr std::uint32_t kIllegalOption = 0x400540EE;
constexpr std::uint32_t kIllegalIdentifier = 0x400540EF;
constexpr std::uint32_t kOutsideProcedure = 0x400540F1;
constexpr std::uint32_t kInsideIf = 0x400540F2;
constexpr std::uint32_t kProgramName = 0x400540F5;
constexpr std::uint32_t kTooManyIdentifiers = 0x400540F6;
constexpr std::uint32_t kCaseWithoutSelect = 0x400540F7;
constexpr std::uint32_t kEndSelectWithoutSelect = 0x400540F8;
constexpr std::uint32_t kSelectWithoutEndSelect = 0x400540F9;
constexpr std::uint32_t kCommandDoesNotExist = 0x400540FC;
constexpr std::uint32_t kElseifWithoutEndif = 0x400540FF;
constexpr std::uint32_t kSubscriptMismatch = 0x40054100;
constexpr std::uint32_t kExists = 0x4005412C;
constexpr std::uint32_t kExitForWithoutFor = 0x4005412D;
constexpr std::uint32_t kExitSubWithoutSub = 0x4005412E;
constexpr std::uint32_t kSubscriptOutOfRange = 0x400640CE;
constexpr std::uint32_t kDataOutOfRange = 0x400640FC;
constexpr std::uint32_t kMemoryFull = 0x4009412C;
constexpr std::uint32_t kSystemUndefined = 0x4015A3E7;

// Finding kinds for lines of the program text and of the COMMON text.
constexpr int kProgramKind = 6;
constexpr int kCommonKind = 7;

// A program line's finding.
Finding At(int line, std::uint32_t code, int kind = kProgramKind) {
    // Lines count from 1 at the first line after the module's name line, so in PROG|A= the finding
    // is At(1, ...).
    return {kind, line, int(code & 0xFFF), int(code >> 16 & 0xFF)};
}

// A module text: the name line, then the lines, each ended by CR LF. "|"
// separates lines in the fragments below.
std::string Module(const std::string& name, const std::string& lines) {
    std::string text = name + "\r\n";
    std::size_t start = 0;
    // Using start <= size still adds the last piece when it is empty. Module("PROG", "A|") gives
    // the lines PROG, A and an empty line, each ended by CR LF, and an empty string gives PROG and
    // one empty line.
    while (start <= lines.size()) {
        // find returns npos when no '|' is left. min turns that into the string's end, and start
        // then passes size, which ends the loop.
        const std::size_t end = std::min(lines.find('|', start), lines.size());
        text += lines.substr(start, end - start) + "\r\n";
        start = end + 1;
    }
    return text;
}

// The names the fragments may use: points HOME and Pick1, DO name Lamp,
// SO name Beacon, DI name Sensor.
constexpr const char* kPointNames = "PN1=HOME\r\nPN2=Pick1\r\n";
// Read as port × 8 + bit, Lamp sits at DO 16, Beacon at SO 17 and Sensor at DI 16.
constexpr const char* kIONames = "DONM2(0)=Lamp\r\nSONM2(1)=Beacon\r\nDINM2(0)=Sensor\r\n";

// One program body in Module's '|' form, with the findings it must yield in order.
struct Fragment {
    const char* name;
    const char* lines;
    std::vector<Finding> expected;
};

// Each fragment becomes a module named PROG and is checked by Grammex with the fixed point and I/O
// names. No COMMON text is given, so every expected finding uses At's default program kind.
void CheckFragments(const Fragment* begin, const Fragment* end) {
    for (const Fragment* f = begin; f != end; ++f) {
        const std::string program = Module("PROG", f->lines);
        const Texts texts{.program = program.c_str(), .points = kPointNames, .io = kIONames};
        EXPECT_EQ(Check("Grammex", texts), f->expected) << f->name << ": " << f->lines;
    }
}

template <std::size_t N>
void CheckFragments(const Fragment (&fragments)[N]) {
    // N is deduced from the array, so each test passes its local case array directly.
    CheckFragments(fragments, fragments + N);
}

TEST(ProgramCheck, LinesAndLabels) {
    const Fragment cases[] = {
        {"assignment", "A=1|B%=A*2|C$=\"x\"", {}},
        {"comment line and trailing comments", "' note|A=1 ' x|B=2 REM y|REM z", {}},
        {"blanks only", "A=1|   |B=2", {At(2, kCommandDoesNotExist)}},
        {"text after a complete statement", "A=1 B", {At(1, kSyntax)}},
        {"label alone and before a statement", "*START:|*L2: A=1", {}},
        {"label without colon", "*L", {At(1, kSyntax)}},
        {"label followed by a parenthesis", "*L(1):", {At(1, kType)}},
        {"label defined twice", "*L:|*L:", {At(2, kDuplicatedLabel)}},
        {"GOTO forward", "GOTO *L|A=1|*L:", {}},
        {"GOTO nowhere is reported after the other findings",
         "GOTO *NOWHERE|A=|B=1",
         {At(2, kSyntax), At(1, kUndefinedLabel)}},
        {"GOTO into a procedure", "GOTO *IN|SUB *S|*IN:|END SUB", {At(1, kUndefinedLabel)}},
        {"GOTO out of a procedure, reported at END SUB",
         "SUB *S|GOTO *L|END SUB|A=|*L:",
         {At(2, kUndefinedLabel), At(4, kSyntax)}},
        {"label resolved inside its procedure", "SUB *S|GOTO *L|*L:|END SUB", {}},
        {"deferred line with a label of its own", "*A: GOTO *B|*B:", {}},
        {"one-line IF jumps to a label", "IF A THEN *L ELSE *M|*L:|*M:", {}},
        {"one-line IF jumps nowhere", "IF A THEN *L", {At(1, kUndefinedLabel)}},
        {"GO TO and GO SUB", "GO TO *L|GO SUB *L|*L:|RETURN", {}},
        {"ON GOTO and ON ERROR", "ON A GOTO *X,*Y|ON ERROR GOTO 0|ON ERROR GOTO *X|*X:|*Y:", {}},
        {"RESUME forms", "RESUME|RESUME NEXT|RESUME *L|*L:", {}},
        {"keyword as a variable", "B=ON+1", {At(1, kIllegalIdentifier)}},
        {"P and S begin variable names", "P%=1|S=2|PX=P%+S|FOR P=1 TO 2|NEXT P", {}},
        {"P with a number is no variable",
         "FOR P1=1 TO 2|NEXT S1",
         {At(1, kIllegalIdentifier), At(2, kIllegalIdentifier)}},
        {"PA_ names", "A=PA_X|PA_Y=1", {At(1, kUndefinedIdentifier), At(2, kUndefinedIdentifier)}},
        {"THEN alone", "THEN", {At(1, kIllegalIdentifier)}},
        {"END alone", "END", {At(1, kSyntax)}},
        {"lower-case keyword is a variable", "print=1|PRINT print", {}},
    };
    CheckFragments(cases);
}

TEST(ProgramCheck, ExpressionTyping) {
    // Values are numbers, strings, points and shifts. A point may be multiplied by a number or
    // divided by one, but a number cannot be divided by a point. A shift takes only shift
    // arithmetic, and a point value does not fit a number. 2147483648 is one past the 32-bit
    // range, while -2147483648 passes. An 11-digit constant gives kDataError instead. Deep
    // parentheses and an over-long expression both end in kStackOverflow.
    const Fragment cases[] = {
        {"precedence of numbers", "A=A+B*C^2-D MOD 3|B%=NOT A=B AND C<>D OR E>=F XOR 1", {}},
        {"two-character operators both ways", "A=B=<C|A=B=>C|A=B><C", {}},
        {"string concatenation and comparison", "A$=\"a\"+B$|A%=A$<B$", {}},
        {"string plus number", "A$=\"a\"+1", {At(1, kType)}},
        {"string minus string", "A$=B$-C$", {At(1, kType)}},
        {"point times number is a point", "P1=P2*2|P3=2*P2|P4=P2/2|P5=P2+S1", {}},
        {"number divided by a point", "P1=2/P2", {At(1, kType)}},
        {"point into a number", "A=P1", {At(1, kType)}},
        {"shift arithmetic", "S1=S2+S3|S1=S2*2", {}},
        {"number into a shift", "S1=2", {At(1, kType)}},
        {"unary minus of a string", "A$=-B$", {At(1, kType)}},
        {"NOT of a point", "A=NOT P1", {At(1, kType)}},
        {"expression ends in an operator", "A=B+", {At(1, kSyntax)}},
        {"missing parenthesis", "A=(B+1", {At(1, kSyntax)}},
        {"constants", "A=&HFF+&B101+1.5E3|A=-2147483648", {}},
        {"constant out of range", "A=2147483648", {At(1, kDataOutOfRange)}},
        {"constant too long", "A=99999999999", {At(1, kDataError)}},
        {"ampersand constant", "A=&O7", {At(1, kSyntax)}},
        {"point and I/O names as operands", "P3=HOME+Pick1|A%=Lamp+Sensor", {}},
        {"I/O name assignment", "Lamp=1|Beacon=0", {}},
        {"assignment to a DI name", "Sensor=1", {At(1, kIllegalIdentifier)}},
        {"point name takes a point value", "HOME=100.0 0.0 0.0 0.0 0.0 0.0", {}},
        {"array declared and used", "DIM B(3,3)|B(1,2)=B(0,0)+1", {}},
        {"array without DIM", "X(1)=2", {At(1, kUndefinedArray)}},
        {"array with too few subscripts", "DIM B(3,3)|B(1)=1", {At(2, kDimensionMismatch)}},
        {"deep nesting overflows the stack",
         "A=((((((((((((((((((((((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))))"
         "))))))))))))))))))",
         {At(1, kStackOverflow)}},
        {"too many code units",
         "A=B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+"
         "B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+B+"
         "B+B+B+B+B+B+B+B+B+B+B+B+B",
         {At(1, kStackOverflow)}},
    };
    CheckFragments(cases);
}

TEST(ProgramCheck, UserFunctions) {
    // A function may be called before its DEF. Arguments must match the parameters in count and
    // type. The body's type is the call's type, so STR$ makes A=FNS(1) a type finding. Every
    // finding here lands on the calling line, never on the DEF. A function that calls itself gives
    // kStackOverflow.
    const Fragment cases[] = {
        {"defined and called", "DEF FNA(X,Y$)=X+LEN(Y$)|A=FNA(1,\"ab\")", {}},
        {"defined after the call", "A=FNB(2)|DEF FNB(X)=X*2", {}},
        {"calls inside arguments and bodies",
         "DEF FNA(X)=X*2|DEF FNB(Y$)=FNA(LEN(Y$))+FNA(1)|A=FNB(STR$(FNA(2)))",
         {}},
        {"never defined", "A=FNC(1)", {At(1, kUndefinedFunction)}},
        {"too few arguments", "DEF FNA(X,Y)=X+Y|A=FNA(1)", {At(2, kArgumentMismatch)}},
        {"arguments without parameters", "DEF FNA=1|A=FNA(1)", {At(2, kArgumentMismatch)}},
        {"argument of the wrong type", "DEF FNA(X)=X|A=FNA(\"s\")", {At(2, kType)}},
        {"body type is the call's type", "DEF FNS(X)=STR$(X)|A=FNS(1)", {At(2, kType)}},
        {"definition without equals sign", "DEF FNA|A=FNA", {At(2, kSystemUndefined)}},
        {"function calling itself", "DEF FNR(X)=FNR(X)|A=FNR(1)", {At(2, kStackOverflow)}},
    };
    CheckFragments(cases);
}

TEST(ProgramCheck, BlockNesting) {
    // Blocks still open are reported after all line findings, in opening order, outermost first. A
    // refused FOR or SELECT opens nothing, so its closer is reported as unmatched. A wrong closer
    // such as ENDIF leaves the WHILE open. EXIT FOR does not see a loop outside its SUB or in a
    // one-line IF. EXIT SUB is refused inside a loop.
    const Fragment cases[] = {
        {"FOR and NEXT", "FOR I=1 TO 10 STEP 2|NEXT I|FOR J%=1 TO 2|NEXT", {}},
        {"FOR without NEXT", "A=1|FOR I=1 TO 3", {At(2, kForWithoutNext)}},
        {"NEXT names another variable", "FOR I=1 TO 2|NEXT J", {At(2, kForVariable)}},
        {"NEXT without FOR", "NEXT", {At(1, kNextWithoutFor)}},
        {"FOR over a string", "FOR A$=1 TO 2|NEXT", {At(1, kType), At(2, kNextWithoutFor)}},
        {"WHILE and WEND", "WHILE A<3|A=A+1|WEND", {}},
        {"WEND without WHILE", "WEND", {At(1, kWendWithoutWhile)}},
        {"ENDIF while a WHILE is open",
         "WHILE A|ENDIF",
         {At(2, kEndifWithoutIf), At(1, kWhileWithoutWend)}},
        {"block IF", "IF A THEN|ELSEIF B THEN|ELSE|ENDIF", {}},
        {"block IF with a comment", "IF A THEN ' c|ENDIF", {}},
        {"ELSE and ELSEIF without IF",
         "ELSE|ELSEIF A THEN",
         {At(1, kElseWithoutIf), At(2, kElseifWithoutEndif)}},
        {"IF without ENDIF", "IF A THEN", {At(1, kIfWithoutEndif)}},
        {"one-line IF opens no block", "IF A THEN B=1 ELSE B=2", {}},
        {"forbidden in a one-line IF",
         "IF A THEN FOR I=1 TO 2|IF A THEN ELSE B=1|IF A THEN B=1 ELSE DIM C(2)",
         {At(1, kInsideIf), At(2, kInsideIf), At(3, kInsideIf)}},
        {"SELECT and CASE", "SELECT CASE A$|CASE \"a\",\"b\"|CASE ELSE|END SELECT", {}},
        {"CASE without SELECT", "CASE 1", {At(1, kCaseWithoutSelect)}},
        {"END SELECT without SELECT", "END SELECT", {At(1, kEndSelectWithoutSelect)}},
        {"SELECT without END SELECT", "SELECT A", {At(1, kSelectWithoutEndSelect)}},
        {"SELECT of a point",
         "SELECT P1|END SELECT",
         {At(1, kType), At(2, kEndSelectWithoutSelect)}},
        {"open blocks, outermost first",
         "SUB *S|WHILE 1|FOR I=1 TO 2|IF A THEN|SELECT B",
         {At(1, kSubWithoutEndSub), At(2, kWhileWithoutWend), At(3, kForWithoutNext),
          At(4, kIfWithoutEndif), At(5, kSelectWithoutEndSelect)}},
        {"END SUB without SUB", "END SUB", {At(1, kEndSubWithoutSub)}},
        {"EXIT FOR", "FOR I=1 TO 2|EXIT FOR|NEXT", {}},
        {"EXIT FOR outside the procedure's loops",
         "FOR I=1 TO 2|SUB *S|EXIT FOR|END SUB|NEXT",
         {At(3, kExitForWithoutFor)}},
        {"EXIT FOR in a one-line IF", "IF A THEN EXIT FOR", {At(1, kExitForWithoutFor)}},
        {"EXIT SUB", "SUB *S|EXIT SUB|END SUB", {}},
        {"EXIT SUB inside a loop",
         "SUB *S|FOR I=1 TO 2|EXIT SUB|NEXT|END SUB",
         {At(3, kExitSubWithoutSub)}},
        {"EXIT SUB outside procedures", "EXIT SUB", {At(1, kExitSubWithoutSub)}},
        {"EXIT TASK and EXITTASK", "EXIT TASK|EXITTASK", {}},
    };
    CheckFragments(cases);
}

TEST(ProgramCheck, ProceduresAndDeclarations) {
    // SUB opens a scope: its DIMs are dropped at END SUB, and globals reach it only through
    // SHARED. A second SUB *S is refused whole, so its END SUB matches nothing. DIM takes up to
    // three constant bounds, none above 32767. A local DIM of a global must repeat the global's
    // bounds. DIM A(200,200) holds 201 × 201 = 40401 elements, far past the 24000-byte budget
    // shown in IdentifierBudgets.
    const Fragment cases[] = {
        {"procedure with parameters",
         "CALL *S(1,REF A$,B())|DIM B(2)|SUB *S(X,Y$,Z())|Z(1)=X+LEN(Y$)|END SUB",
         {}},
        {"CALL of nothing", "CALL *NONE", {At(1, kUndefinedLabel)}},
        {"CALL with a point", "CALL *S(P1)|SUB *S(X)|END SUB", {At(1, kType)}},
        {"procedure defined twice",
         "SUB *S|END SUB|SUB *S|END SUB",
         {At(3, kDuplicatedLabel), At(4, kEndSubWithoutSub)}},
        {"locals are dropped at END SUB",
         "SUB *S|DIM L(2)|L(1)=1|END SUB|L(1)=2",
         {At(5, kUndefinedArray)}},
        {"globals through SHARED", "DIM G(2)|SUB *S|SHARED G(),V|G(1)=V|END SUB", {}},
        {"global array without SHARED", "DIM G(2)|SUB *S|G(1)=1|END SUB", {At(3, kUndefinedArray)}},
        {"SHARED outside procedures", "SHARED A", {At(1, kOutsideProcedure)}},
        {"SHARED twice", "SUB *S|SHARED A,A|END SUB", {At(2, kDuplicatedVariable)}},
        {"DIM forms", "DIM A(1),B$(2,3),C%(1,2,3)", {}},
        {"DIM of four dimensions", "DIM A(1,2,3,4)", {At(1, kTooManyDimensions)}},
        {"DIM bound above 32767", "DIM A(40000)", {At(1, kSubscriptOutOfRange)}},
        {"DIM malformed bounds",
         "DIM A(1,)|DIM B(X)",
         {At(1, kSubscriptMismatch), At(2, kSubscriptMismatch)}},
        {"DIM without bounds", "DIM Q", {At(1, kIllegalVariable)}},
        {"DIM twice", "DIM A(2)|DIM A(3)", {At(2, kDuplicatedVariable)}},
        {"DIM of names that exist",
         "DIM HOME(2)|DIM Lamp(2)|DIM P(2)|DIM PA_X(1)|DIM FN_X(1)",
         {At(1, kExists), At(2, kExists), At(3, kExists), At(4, kExists),
          At(5, kIllegalIdentifier)}},
        {"local DIM with other bounds than the global",
         "DIM G(2)|SUB *S|DIM G(3)|END SUB",
         {At(3, kSubscriptMismatch)}},
        {"DIM of too many elements", "DIM A(200,200)", {At(1, kMemoryFull)}},
    };
    CheckFragments(cases);
}

TEST(ProgramCheck, ControlStatements) {
    // A repeated bit in OUT DO2(0,0) gives kDataError, and port 40 or task numbers such as T17 and
    // PG101 give kNumber. A program name in angle brackets may not hold a hyphen. In PATH, a word
    // no statement knows (X=, ON) gives kSystemUndefined. A known option that PATH does not take
    // here, such as ACC, SPEED on START, or a second speed after S, gives kIllegalOption.
    const Fragment cases[] = {
        {"console", "PRINT A;\"x\",B$;|INPUT \"Value\";A,B$,P1,S2,SGI(1),SGR3", {}},
        {"PRINT with nothing", "PRINT", {At(1, kSyntax)}},
        {"INPUT of a constant", "INPUT 5", {At(1, kSyntax)}},
        {"task control",
         "HALT|HALT \"stop\"|HOLDALL|SUSPEND T2|SUSPEND <MAIN>|SWI <*>|SWI PG3",
         {}},
        {"HALT with a point", "HALT P1", {At(1, kType)}},
        {"task out of range", "SUSPEND T17|SUSPEND PG101", {At(1, kNumber), At(2, kNumber)}},
        {"program name", "SWI <MA-IN>", {At(1, kProgramName)}},
        {"SUSPEND of nothing", "SUSPEND 3", {At(1, kSyntax)}},
        {"DELAY and WAIT", "DELAY 100|WAIT DI(21)=1,1000|WAIT ARM|WAIT ARM[2](1,2)", {}},
        {"DELAY of a string", "DELAY \"x\"", {At(1, kType)}},
        {"OUT", "OUT DO(20,21),1|OUT DO2(0,1)|OUT SO3()|OUT Lamp", {}},
        {"OUT targets",
         "OUT DO2(0,0)|OUT PNT2()|OUT FOO|OUT DO40()",
         {At(1, kDataError), At(2, kIllegalIdentifier), At(3, kUndefinedIdentifier),
          At(4, kNumber)}},
        {"PATH",
         "PATH SET|PATH L,P1,P2,SPEED=50,DO2(0)=1@5|PATH C,P1,P2,XY|PATH END|PATH START,STOPON "
         "DI(21)=1,CONT|PATH CONFIG 1",
         {}},
        {"PATH C with three points", "PATH C,P1,P2,P3", {At(1, kSyntax)}},
        {"PATH options",
         "PATH L,P1,X=1|PATH L,P1,ACC=5|PATH L,P1,ON|PATH START,SPEED=5|PATH L,P1,S=1,VEL=2",
         {At(1, kSystemUndefined), At(2, kIllegalOption), At(3, kSystemUndefined),
          At(4, kIllegalOption), At(5, kIllegalOption)}},
        {"PATH SET with a number", "PATH SET 5", {At(1, kType)}},
        {"PATH of nothing", "PATH X", {At(1, kSyntax)}},
    };
    CheckFragments(cases);
}

TEST(ProgramCheck, RobotStatementsAndOptions) {
    // Each statement has a mask of options. An option outside it, an option already given (SPEED
    // twice, or DS with S), or a third output gives kIllegalOption. Words no statement takes, such
    // as ON or REF, give kSystemUndefined. A7 in a move, LOC7 on a point and LOC5 on a shift give
    // kAxisName. Written-out points out of range give kType, not kNumber. MOVE C needs its points
    // in pairs.
    const Fragment cases[] = {
        {"moves",
         "MOVE P,P1,P2,S=50,ACC=10,STOPON DI(21)=1,CONT|MOVE[2] L,HOME,VEL=100,DO2(0)=1@10|"
         "MOVE C,P1,P2,XY|MOVEI P,P1,X=5{1,2},A1=3|MOVET L,P1|MOVE (1,2) P,P1",
         {}},
        {"move to a written-out point", "MOVE P,100.0 200.0 300.0 0.0 0.0 0.0 1 2 -3,DS=5", {}},
        {"option twice",
         "MOVE P,P1,SPEED=50,SPEED=20|MOVE P,P1,DS=5,S=2",
         {At(1, kIllegalOption), At(2, kIllegalOption)}},
        {"option outside the mask",
         "MOVE L,P1,X=10|MOVE P,P1,XY",
         {At(1, kIllegalOption), At(2, kIllegalOption)}},
        {"three outputs", "MOVE L,P1,DO2(0),SO2(1),Beacon=1@5", {At(1, kIllegalOption)}},
        {"refused option words",
         "MOVE P,P1,ON|MOVE P,P1,REF",
         {At(1, kSystemUndefined), At(2, kSystemUndefined)}},
        {"axis option digit", "MOVE P,P1,A7=1", {At(1, kAxisName)}},
        {"move modes",
         "MOVE J,P1|MOVEI C,P1,P2|MOVET(1) P,P1|MOVE X,P1",
         {At(1, kIllegalOption), At(2, kIllegalOption), At(3, kAxisName), At(4, kSyntax)}},
        {"circular move needs pairs of points",
         "MOVE C,P1,P2,P3|MOVE C,1 2 3 4 5 6",
         {At(1, kSyntax), At(2, kSyntax)}},
        {"drive and push",
         "DRIVE (1,100),(2,P1),SPEED=5,XY|DRIVEI[2] (1,10)|PUSH (1,100),TIM=5,F=2",
         {}},
        {"push takes one axis", "PUSH (1,1),(2,2)", {At(1, kSyntax)}},
        {"drive option outside the mask", "DRIVEI (1,10),XY", {At(1, kIllegalOption)}},
        {"grippers",
         "GOPEN (1),(2),T=5|GCLOSE (1)|GDRIVE (1,50),S=20|GHOLD (1,50),T=1|GORIGIN|GORIGIN (2)",
         {}},
        {"gripper option outside the mask", "GDRIVE (1,5),T=1", {At(1, kIllegalOption)}},
        {"servo and motor", "MOTOR ON|MOTOR PWR|SERVO[2] FREE(1)|GSERVO OFF", {}},
        {"servo and motor words",
         "MOTOR FREE|SERVO SPEED|GSERVO X",
         {At(1, kIllegalOption), At(2, kIllegalOption), At(3, kSyntax)}},
        {"hands and shifts",
         "HAND H1=100.0 200.0 300.0 R|CHANGE H2|CHANGE OFF|SHIFT S1|SHIFT[2] OFF",
         {}},
        {"hand out of range", "CHANGE H32", {At(1, kNumber)}},
        {"robot parameters",
         "SPEED 50|ACCEL 80|ACCEL(2)=80|ARCHP1(1)=5|TORQUE[1](2)=3|WEIGHT[2] 5|LEFTY|RIGHTY[2]",
         {}},
        {"ARCHP digit", "ARCHP3(1)=5", {At(1, kUndefinedIdentifier)}},
        {"points and shifts",
         "P1=P2|P[A]=P2|S1=1 2 3 4|P1=100.0 200.0 300.0 0.0 0.0 0.0|P2=1 2 3 4 5 6",
         {}},
        {"point number out of range", "P30000=P1|S40=S1", {At(1, kNumber), At(2, kNumber)}},
        {"written-out point out of range",
         "P1=10000.0 0.0 0.0 0.0 0.0 0.0|P1=100000000 0 0 0 0 0",
         {At(1, kType), At(2, kType)}},
        {"LOC assignments", "LOC1(P1)=10|LOC4(S1)=10|LOCF(P1)=1|LOCF2(P1)=1", {}},
        {"LOC digits",
         "LOC7(P1)=10|LOC5(S1)=10|LOC(P1)=1",
         {At(1, kAxisName), At(2, kAxisName), At(3, kAxisName)}},
        {"LET", "LET A=1|LET P1=P2|LET DO(20)=1|LET LOC1(P1)=2|LET P=3", {}},
        {"ports",
         "DO(20)=1|DO2()=&B1010|SO3(0,1)=1|MO(20)=0|SET DO(20)|RESET Lamp|RESET TCOUNTER",
         {}},
        {"globals", "SGI1=5|SGR(2)=1.5|SOD(1)=2|SOW(1)=3", {}},
        {"global index out of range", "SGI32=1", {At(1, kNumber)}},
        {"tasks and programs", "START <SUB1>,T2,1|START PG5,5|CUT T1|RESTART <*>|CHGPRI T2,1", {}},
        {"START of nothing", "START 5", {At(1, kSyntax)}},
        {"communication",
         "SEND PNT TO CMU|SEND #file.txt# TO ETH|SEND P1 TO GP1|OPEN GP1|CLOSE GP7|ONLINE "
         "ETH|OFFLINE",
         {}},
        {"communication items",
         "CLOSE GP9|ONLINE PNT|SEND PRM(9) TO CMU",
         {At(1, kType), At(2, kType), At(3, kDataError)}},
        {"the rest",
         "GETRES 1,2|RELRES 1|ORIGIN|PDEF(1)=2,3,P5|PMOVE (1,2),S=5|PMOVE (1,2)(3,4)|SETGEP "
         "1,2,\"a\",3",
         {}},
    };
    CheckFragments(cases);
}

TEST(ProgramCheck, FunctionArguments) {
    // Built-in functions take a fixed count and type of arguments. A wrong count or missing
    // parentheses gives kSyntax, and a wrong type gives kType. ARCHP works only with its digit, as
    // ARCHP1. P30000 is past the point numbers and DI40 past the ports.
    const Fragment cases[] = {
        {"numbers",
         "A=ABS(-1)+SIN(1)+ATN2(1,2)+INT(1.5)+LSHIFT(1,2)+SQR(4)+ERR+ERL(1)+TIMER|"
         "A=SPEED[2]+ACCEL[1](2)+ARCHP1(2)",
         {}},
        {"strings",
         "A$=MID$(\"abc\",1,2)+LEFT$(\"a\",1)+CHR$(65)+STR$(1)|A=LEN(\"x\")+VAL(A$)",
         {}},
        {"points", "P1=WHERE+JTOXY(P2)+PPNT(1,2)|A=DIST(P1,P2)+LOC1(P1)+LOC4(S1)+LOCF(P1)", {}},
        {"ports and globals", "A=DI(21)+DI2(1,2)+DO3()+SGI1+SGR(2)", {}},
        {"ABS with two arguments", "A=ABS(1,2)", {At(1, kSyntax)}},
        {"ABS without parentheses", "A=ABS", {At(1, kSyntax)}},
        {"LEN of a number", "A=LEN(5)", {At(1, kType)}},
        {"SIN of a string", "A=SIN(\"x\")", {At(1, kType)}},
        {"DIST of numbers", "A=DIST(1,P2)", {At(1, kType)}},
        {"LOC digit", "A=LOC7(P1)|A=LOC5(S1)", {At(1, kAxisName), At(2, kAxisName)}},
        {"ARCHP without its digit", "A=ARCHP(1)", {At(1, kUndefinedIdentifier)}},
        {"point number in an expression", "P1=P30000", {At(1, kNumber)}},
        {"port number", "A=DI40()", {At(1, kNumber)}},
    };
    CheckFragments(cases);
}

TEST(ProgramCheck, CommonAndProgram) {
    const std::string common = Module("COMMON", "*CL:|SUB *CS|END SUB|DIM G(2)|A=|DEF FNC(X)=X+1");
    struct CommonCase {
        const char* name;
        const char* program;
        std::vector<Finding> expected;
    };
    const Finding commonFinding = At(5, kSyntax, kCommonKind);
    // GOSUB, CALL and ON GOSUB may reach COMMON's labels, procedures, arrays and functions, but
    // GOTO may not. A label COMMON defines cannot be defined again. A program named COMMON
    // replaces the COMMON text, and a SEQUENCE program skips it entirely.
    const CommonCase cases[] = {
        {"COMMON's names serve the program",
         "PROG|GOSUB *CL|CALL *CS|ON A GOSUB *CL|G(1)=FNC(1)",
         {commonFinding}},
        {"GOTO may not leave the module", "PROG|GOTO *CL", {commonFinding, At(1, kUndefinedLabel)}},
        {"a label of COMMON defined again", "PROG|*CL:", {commonFinding, At(1, kDuplicatedLabel)}},
        {"a program named COMMON is checked once, as the program", "COMMON|A=", {At(1, kSyntax)}},
        {"SEQUENCE skips COMMON", "SEQUENCE|DO(20)=DI(21)", {}},
    };
    for (const CommonCase& c : cases) {
        // Module with an empty name starts with CR LF. substr(2) drops it, so the first '|' part
        // (PROG, COMMON or SEQUENCE) becomes the name line.
        const std::string program = Module("", c.program).substr(2);
        const Texts texts{.program = program.c_str(), .common = common.c_str()};
        EXPECT_EQ(Check("Grammex", texts), c.expected) << c.name;
    }
}

TEST(ProgramCheck, SequenceProgram) {
    struct SequenceCase {
        const char* line;
        std::vector<Finding> expected;
    };
    // Each line is used as written, not split at '|', so '|', '&', '~' and '^' act as operators
    // here. TIM numbers stop below 8, and DO(28) is refused while DO(20) passes. An expression
    // that ends in an operator gives kUndefinedIdentifier here, unlike the kSyntax of ordinary
    // programs.
    const SequenceCase cases[] = {
        {"DO(20)=DI(21)&~DI(22)", {}},
        {"SO (21) = DI(21) AND NOT (DI(22) OR Sensor) XOR MO(23) IMP TO(24) EQV LO(25)", {}},
        {"Lamp=DI(21)|DI(22)^Sensor", {}},
        {"' a comment", {}},
        {"TIM1=100", {}},
        {"TIM8=100", {At(1, kNumber)}},
        {"TIM1=", {At(1, kDataError)}},
        {"TIM=5", {At(1, kDataError)}},
        {"TIM1=5 X", {At(1, kSyntax)}},
        {"DO(20)=DI(21) AND", {At(1, kUndefinedIdentifier)}},
        {"FOO=DI(21)", {At(1, kUndefinedIdentifier)}},
        {"DO(20)", {At(1, kSyntax)}},
        {"DO(28)=DI(21)", {At(1, kSyntax)}},
        {"DO(20)=(DI(21)", {At(1, kSyntax)}},
    };
    for (const SequenceCase& c : cases) {
        const std::string program = "SEQUENCE\r\n" + std::string(c.line) + "\r\n";
        // The COMMON text is faulty, yet no case expects its finding. That confirms SEQUENCE
        // programs skip COMMON.
        const std::string common = Module("COMMON", "A=");
        const Texts texts{.program = program.c_str(), .common = common.c_str(), .io = kIONames};
        EXPECT_EQ(Check("Grammex", texts), c.expected) << c.line;
    }
}

std::string Repeat(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line + "\r\n";
    return text;
}

TEST(ProgramCheck, ModuleLimits) {
    // Lines past 9999 are not stored, so not checked.
    std::string program = "PROG\r\n" + Repeat("A=1", 9998) + "B=\r\nC=\r\n";
    EXPECT_EQ(Check("Grammex", {.program = program.c_str()}),
              (std::vector<Finding>{At(9999, kSyntax)}));

    // The 257th deferred line ends the module's check.
    std::string deferred = "PROG\r\n";
    for (int i = 1; i <= 258; ++i)
        deferred += "GOTO *L" + std::to_string(i) + "\r\n";
    deferred += "A=\r\n";
    EXPECT_EQ(Check("Grammex", {.program = deferred.c_str()}),
              (std::vector<Finding>{At(257, kTooManyIdentifiers)}));

    // The findings stop at the capacity.
    const std::string faulty = "PROG\r\n" + Repeat("A=", 150);
    const std::vector<Finding> first = Check("Grammex", {.program = faulty.c_str()}, 100);
    ASSERT_EQ(first.size(), 100u);
    EXPECT_EQ(first.back(), At(100, kSyntax));
}

TEST(ProgramCheck, BlockStackLimits) {
    // The 257th open block overflows the stack.
    std::string whiles = "PROG\r\n" + Repeat("WHILE 1", 257) + Repeat("WEND", 257);
    std::vector<Finding> findings = Check("Grammex", {.program = whiles.c_str()});
    ASSERT_FALSE(findings.empty());
    // Only the first finding is checked; what the check reports after the overflow is left open.
    EXPECT_EQ(findings.front(), At(257, kStackOverflow));

    // Open FOR loops hold code units: they overflow long before 256.
    std::string fors = "PROG\r\n";
    for (int i = 0; i < 200; ++i)
        fors += "FOR I" + std::to_string(i) + "=1 TO 2\r\n";
    findings = Check("Grammex", {.program = fors.c_str()});
    ASSERT_FALSE(findings.empty());
    // Only the code's low 12 bits and a line below 200 are checked, because the exact line where
    // the FOR loops run out is not pinned.
    EXPECT_EQ(findings.front().code, int(kStackOverflow & 0xFFF));
    EXPECT_LT(findings.front().number, 200);
}

TEST(ProgramCheck, IdentifierBudgets) {
    // Globals: 24000 bytes; a string variable costs 8 + 4 + 256.
    std::string strings = "PROG\r\n";
    for (int i = 0; i < 90; ++i)
        strings += "V" + std::to_string(100 + i) + "$=\"\"\r\n";
    EXPECT_EQ(Check("Grammex", {.program = strings.c_str()}),
              (std::vector<Finding>{At(90, kMemoryFull)}));

    // An array costs 8 + its name + 8 + 4 per element.
    EXPECT_TRUE(Check("Grammex", {.program = "PROG\r\nDIM A(5994)\r\n"}).empty());
    // DIM A(5994) has 5995 elements: 8 + 1 + 8 + 4 × 5995 = 23997 bytes fits. A(5995) needs 24001,
    // one byte over.
    EXPECT_EQ(Check("Grammex", {.program = "PROG\r\nDIM A(5995)\r\n"}),
              (std::vector<Finding>{At(1, kMemoryFull)}));

    // A procedure's locals share the program table's 6000 bytes.
    EXPECT_TRUE(
        Check("Grammex", {.program = "PROG\r\nSUB *S\r\nDIM A(1400)\r\nEND SUB\r\n"}).empty());
    EXPECT_EQ(Check("Grammex", {.program = "PROG\r\nSUB *S\r\nDIM A(1494)\r\nEND SUB\r\n"}),
              (std::vector<Finding>{At(2, kMemoryFull)}));
}

}  // namespace
