void main()
{
    gl_FragColor = takeFromMask(vec3(1.0, 0.0, 0.0)) * v_fragmentColor;
}
