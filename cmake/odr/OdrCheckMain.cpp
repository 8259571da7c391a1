// The program exists to be linked, never run: its link is the check.
int main()
{
    return 0;
}
