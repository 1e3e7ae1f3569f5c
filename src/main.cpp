// Orvane: a CASL2 assembler and COMET2 simulator for the console.
int main()
{
    return 0;
}
