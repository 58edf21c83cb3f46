object F_MensagemNossoNumero: TF_MensagemNossoNumero
  Left = 0
  Top = 0
  Width = 480
  Height = 200
  Caption = 'Limite da Faixa de Nosso N'#250'mero atingido ...'
  BorderStyle = bsDialog
  Position = poScreenCenter
  object lblMensagem: TLabel
    Left = 16
    Top = 16
    Width = 448
    Height = 120
    WordWrap = True
  end
  object btnOK: TButton
    Left = 200
    Top = 150
    Width = 80
    Height = 25
    Caption = '&OK'
  end
end
