// nuvero: the cashier's program.
int main() { return 0; }
