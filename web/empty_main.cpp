// The yardstick for the start-up budget: an empty program built with the web app's flags.
int main() {
    return 0;
}
