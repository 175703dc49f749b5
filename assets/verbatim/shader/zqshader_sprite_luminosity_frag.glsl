void main()
{
    gl_FragColor = takeFromMask(vec3(0.0, 0.0, 1.0)) * v_fragmentColor;
}
