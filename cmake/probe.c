/* Built and run at configure time to learn whether this machine runs 32-bit programs itself. */
int main(void) { return 0; }
